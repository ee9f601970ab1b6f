/*
 * Converts between Windows-1252 bytes and QString at one character per byte. Bytes below 0x80 and
 * from 0xA0 map to the code point of the same value. Bytes 0x80-0x9F go through a 32-entry table,
 * whose inverse is built once for the way back.
 */
#include "core/Cp1252.h"

#include <array>
#include <unordered_map>

namespace {

// Bytes 0x80-0x9F; the five bytes Windows-1252 leaves undefined map to the C1 control of the
// same code, as Windows itself does, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const std::unordered_map<char16_t, char>& reverseTable() {
    // A function-local static, so the inverse table is built on first use and only once, even with
    // several threads.
    static const std::unordered_map<char16_t, char> table = [] {
        std::unordered_map<char16_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.emplace(kHighControls[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

namespace Cp1252 {

QChar charFor(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(byte);
}

QString toUnicode(QByteArrayView bytes) {
    // Each byte gives exactly one UTF-16 unit, so the result's size is known up front.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes)
        *out++ = charFor(static_cast<unsigned char>(c));
    return text;
}

QByteArray fromUnicode(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // These ranges map straight back without the table, so the lookup only runs for the other
        // characters.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = static_cast<char>(u);
            continue;
        }
        const auto& table = reverseTable();
        auto it = table.find(u);
        *out++ = it != table.end() ? it->second : '?';
    }
    return bytes;
}

} // namespace Cp1252

QString CortaTexto(const QString& text, int n) {
    return text.size() > n ? text.left(n) : text;
}
