#include "interchange/LeituraArquivoXml.h"

#include "core/Cp1252.h"
#include "core/Erro.h"
#include "core/LeArquivo.h"
#include "xml/HugePages.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cstring>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The first line break ("\r" or "\n") at or after `p`, or `end`. Found with memchr, line by line:
// a large file has a break every few dozen bytes, and looking at each byte in turn costs more than
// the rest of the reading.
const char* nextBreak(const char* p, const char* end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* limit = lf ? lf : end;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(limit - p)));
    return cr ? cr : limit;
}

std::string joinLines(const QByteArray& bytes) {
    std::string text;
    text.reserve(static_cast<std::size_t>(bytes.size()) + bytes.size() / 32 + 2);
    AdviseHugePages(text.data(), text.capacity());
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* quebra = nextBreak(p, end);
        text.append(p, quebra);
        if (quebra == end)
            break;
        text += "\r\n";
        p = quebra + 1;
        if (*quebra == '\r' && p < end && *p == '\n')
            ++p;
    }
    if (!bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n')
        text += "\r\n";
    return text;
}

bool declaresUtf8(const QByteArray& bytes) {
    const qsizetype close = bytes.indexOf("?>");
    if (close < 0)
        return false;
    static const QRegularExpression declaration(R"(^\s*<\?xml\s[^>]*\bencoding\s*=\s*(["'])utf-8\1)",
                                                QRegularExpression::CaseInsensitiveOption);
    return declaration.match(QString::fromLatin1(bytes.left(close))).hasMatch();
}

} // namespace

std::string LeArquivoXml(const QString& caminho) {
    return TextoArquivoXml(LeArquivo(caminho));
}

std::string TextoArquivoXml(QByteArray bytes) {
    const bool bom = bytes.startsWith(kUtf8Bom);
    if (bom)
        bytes.remove(0, kUtf8Bom.size());
    if (bom || declaresUtf8(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        // A file saved in Windows-1252 under a UTF-8 declaration is common; it is read as it is.
        if (!utf8.hasError())
            bytes = Cp1252::fromUnicode(text);
    }
    return joinLines(bytes);
}
