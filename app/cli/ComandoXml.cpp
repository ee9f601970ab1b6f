/*
 * Reads the one interchange file named as the only positional argument, parses it with
 * TXMLStringReader and prints the resulting tree one node per line. Each line has two spaces of
 * indent per depth, then the node kind, the name and the quoted value. The reader hands back byte
 * strings, and every name and value goes through text(), which uses Cp1252::toUnicode, before
 * printing.
 */
#include "app/cli/ComandoXml.h"

#include "app/cli/OpcoesComando.h"
#include "core/Cp1252.h"
#include "interchange/LeituraArquivoXml.h"
#include "xml/TXMLStringReader.h"

#include <utility>
#include <vector>

namespace {

QString kindName(NodeKind kind) {
    switch (kind) {
    case nkDocument:
        return QStringLiteral("nkDocument");
    case nkElement:
        return QStringLiteral("nkElement");
    case nkAttribute:
        return QStringLiteral("nkAttribute");
    case nkProcessingInstruction:
        return QStringLiteral("nkProcessingInstruction");
    case nkXmlDeclaration:
        return QStringLiteral("nkXmlDeclaration");
    }
    // A kind the switch does not name still gets a line, printed as its number.
    return QString::number(kind);
}

QString text(std::string_view bytes) {
    return Cp1252::toUnicode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The value between double quotes, with the characters that would break the line escaped.
QString quoted(std::string_view value) {
    QString out(QLatin1Char('"'));
    // Escaping runs over the decoded characters, so a value holding a line break stays on one
    // output line: a, newline, b prints as "a\nb" with a literal backslash and n.
    for (QChar c : text(value)) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Depth first without recursion: a file may nest as deep as it likes.
void printTree(const TXMLNode& document, QTextStream& out) {
    // An explicit stack of (node, depth) pairs replaces the call stack. The document node itself
    // is never printed; its children start at depth 0.
    std::vector<std::pair<const TXMLNode*, int>> pending;
    // Children are pushed last to first so that the first child is popped first, keeping document
    // order; pushing them forward would print each set of siblings backwards.
    for (std::size_t i = document.ChildCount(); i-- > 0;)
        pending.emplace_back(document.ChildAt(i), 0);
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        out << QString(2 * depth, QLatin1Char(' ')) << kindName(node->Kind()) << ' ' << text(node->Name())
            << " = " << quoted(node->Value()) << '\n';
        for (std::size_t i = node->ChildCount(); i-- > 0;)
            pending.emplace_back(node->ChildAt(i), depth + 1);
    }
}

} // namespace

void ComandoXml::declara(OpcoesComando& o) {
    o.argumento(QStringLiteral("ARQUIVO"),
                QStringLiteral("arquivo XML de processo, de proposta ou de readequação"));
}

int ComandoXml::executa(ContextoCli& ctx) {
    const QStringList args = ctx.opcoes.posicionais();
    if (args.size() != 1)
        throw UsoInvalido(QStringLiteral("Informe um arquivo XML."));
    // A file that cannot be read or parsed fails here, before anything is printed.
    TXMLStringReader reader(LeArquivoXml(args.front()));
    const TXMLDocument document = reader.Parse();
    printTree(*document, ctx.out);
    return kSucesso;
}
