/*
 * Feeds XML files to the xml command and checks its dump. The dump has one line per node, giving
 * its kind, name and quoted value, indented two spaces per level of depth. Quotes, backslashes,
 * tabs and line breaks in values are escaped. A parse error or a missing file gives exit 1, and a
 * missing argument gives exit 2.
 */
#include "cli/RodaCli.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The temporary folder is removed when this function returns, which is only after RodaCli has read
// the file.
SaidaCli rodaXml(const QByteArray& conteudo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("processo.xml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(conteudo);
    file.close();
    return RodaCli({"xml", path});
}

TEST(ComandoXml, PrintsOneLinePerNodeIndentedByDepth) {
    const SaidaCli s = rodaXml("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                               "<Licitacao>\n"
                               "  <DadosGerais Versao='2'>\n"
                               "    <Objeto>Aquisi\xE7\xE3o de \"pe\xE7"
                               "as\" \\ A &amp; B</Objeto>\n"
                               "    <?nota a\tb?>\n"
                               "  </DadosGerais>\n"
                               "  <Texto>linha 1\nlinha 2</Texto>\n"
                               "</Licitacao>\n");
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.err, "");
    // The declaration's version and encoding show as attribute children, the Latin-1 bytes come
    // out as UTF-8, &amp; stays as written and the newline inside Texto prints as \r\n.
    EXPECT_EQ(s.out,
              QString::fromUtf8("nkXmlDeclaration  = \"\"\n"
                                "  nkAttribute version = \"1.0\"\n"
                                "  nkAttribute encoding = \"ISO-8859-1\"\n"
                                "nkElement Licitacao = \"\"\n"
                                "  nkElement DadosGerais = \"\"\n"
                                "    nkAttribute Versao = \"2\"\n"
                                "    nkElement Objeto = \"Aquisição de \\\"peças\\\" \\\\ A &amp; B\"\n"
                                "    nkProcessingInstruction nota = \"a\\tb\"\n"
                                "  nkElement Texto = \"linha 1\\r\\nlinha 2\"\n"));
}

TEST(ComandoXml, MalformedFileGivesTheReaderMessage) {
    const SaidaCli s = rodaXml("<a>x</b>\n");
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.out, "");
    // The reader's own error text is passed through after the Erro: prefix, with nothing on
    // stdout.
    EXPECT_EQ(s.err, "Erro: End tag name \"b\" does not match start tag name \"a\"\n");
}

TEST(ComandoXml, MissingFileIsAFailure) {
    const SaidaCli s = RodaCli({"xml", "/nao/existe.xml"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.startsWith("Erro: ")) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains("/nao/existe.xml"));
}

TEST(ComandoXml, MissingArgumentIsBadUsage) {
    const SaidaCli s = RodaCli({"xml"});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.startsWith("Uso: ofertix-cli xml ARQUIVO"));
    // Usage text comes first and the specific error last, both on stderr.
    EXPECT_TRUE(s.err.endsWith("Erro: Informe um arquivo XML.\n")) << s.err.toStdString();
}

} // namespace
