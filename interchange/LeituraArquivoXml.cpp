#include "interchange/LeituraArquivoXml.h"

#include "core/Cp1252.h"
#include "core/Erro.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

std::string joinLines(const QByteArray& bytes) {
    std::string text;
    text.reserve(static_cast<std::size_t>(bytes.size()) + bytes.size() / 32 + 2);
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const char c = *p++;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && p < end && *p == '\n')
                ++p;
            text += "\r\n";
        } else {
            text += c;
        }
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
    QFile file(caminho);
    if (!file.exists())
        GeraErro(QStringLiteral("O arquivo \"%1\" não existe.").arg(caminho));
    const QString naoLido = QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(caminho);
    if (!file.open(QIODevice::ReadOnly))
        GeraErro(naoLido);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        GeraErro(naoLido);
    return TextoArquivoXml(std::move(bytes));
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
