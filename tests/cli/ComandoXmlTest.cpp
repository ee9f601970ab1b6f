#include "app/cli/Cli.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Saida {
    int codigo;
    QString out;
    QString err;
};

Saida rodaXml(const QByteArray& conteudo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("processo.xml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(conteudo);
    file.close();
    QString out, err;
    QTextStream o(&out), e(&err);
    const int codigo = executaCli({"xml", path}, o, e);
    o.flush();
    e.flush();
    return {codigo, out, err};
}

TEST(ComandoXml, PrintsOneLinePerNodeIndentedByDepth) {
    const Saida s = rodaXml("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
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
    const Saida s = rodaXml("<a>x</b>\n");
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(s.err, "End tag name \"b\" does not match start tag name \"a\"\n");
}

TEST(ComandoXml, MissingFileIsAFailure) {
    QString out, err;
    QTextStream o(&out), e(&err);
    EXPECT_EQ(executaCli({"xml", "/nao/existe.xml"}, o, e), 1);
    e.flush();
    EXPECT_TRUE(err.contains("/nao/existe.xml"));
}

TEST(ComandoXml, MissingArgumentIsBadUsage) {
    QString out, err;
    QTextStream o(&out), e(&err);
    EXPECT_EQ(executaCli({"xml"}, o, e), 2);
    e.flush();
    EXPECT_TRUE(err.startsWith("Uso: ofertix-cli xml ARQUIVO"));
}

} // namespace
