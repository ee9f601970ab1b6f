/*
 * Drives the tool's readjustment commands on a lot process: importing a request file, typing unit
 * values, listing them and exporting the answer. The fixture imports the lot process for supplier
 * A into dados and keeps the supplier's document for building request files, while saida receives
 * exported and generated files. readequacao puts the action and the proposal options before its
 * extras. The last test runs the tool as a separate process and kills it mid-import to check that
 * the database is left as it was.
 */
#include "RodaCli.h"

#include "data/ConexaoBanco.h"
#include "support/banco/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReadequacaoCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dados.isValid() && saida.isValid());
        ASSERT_EQ(roda(kCadastroFornecedorA).codigo, 0);
        const SaidaCli s = roda({"importar", QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_lote.xml"),
                                 "--fornecedor", "FORNECEDOR A", "--sem-marcas"});
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
        // The supplier's document, written into the generated request so that it matches this
        // proposal.
        documento = valor("SELECT CPF_CNPJ FROM LICITACAO");
    }

    QString pedido() const { return kPedidoLote3; }

    SaidaCli roda(const QStringList& args) { return RodaCli(dados.path(), args); }
    SaidaCli readequacao(const QString& acao, const QStringList& extras = {}) {
        return roda(QStringList{"readequacao", acao} + kProposta + extras);
    }
    QString valor(const QString& sql) const { return ValorNoBanco(dados.path(), sql); }

    QTemporaryDir dados;
    QTemporaryDir saida;
    QString documento;
};

} // namespace

TEST_F(ReadequacaoCliTest, ImportTypeListAndExport) {
    const QString arquivo = pedido();
    SaidaCli s = roda({"readequacao", "importar", arquivo});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("Importação realizada com sucesso!")) << s.out.toStdString();
    // The request sets lot 3's value to readjust to 100.
    EXPECT_EQ(valor("SELECT LOT_VLR_READEQUA FROM LOTE WHERE NRO_LOTE = 3"), "100");

    // An empty line blocks the export.
    s = readequacao("exportar", {"-o", QDir(saida.path()).filePath("resposta.xml")});
    // Export exits with 1 while item 4 of lot 3 has no value.
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(
        s.err.contains("O(s) lote(s) abaixo tem item(ns) com valor unitário zerado: \nLote Nº: 3-LOTE TRÊS"))
        << s.err.toStdString();

    s = readequacao("valor", {"--lote", "3", "--seq", "4", "--valor", "0"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("Valor unitário não pode ser 0.")) << s.err.toStdString();
    // Item 4 has quantity 2, so 50 gives a lot total of 2 × 50 = 100, equal to the value to
    // readjust.
    s = readequacao("valor", {"--lote", "3", "--seq", "4", "--valor", "50"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, "Total da readequação Lote --> R$ 100,0000\n");

    s = readequacao("listar");
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.startsWith("Lote 3 - LOTE TRÊS\nValor a readequar: 100,0000\n")) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("4\t2004\t")) << s.out.toStdString();
    // Quantity, unit value and line total of item 4.
    EXPECT_TRUE(s.out.contains("\t2,0000\t50,0000\t100,0000\n")) << s.out.toStdString();
    EXPECT_TRUE(s.out.endsWith("Total da readequação Lote --> R$ 100,0000\n"));

    const QString resposta = QDir(saida.path()).filePath("resposta.xml");
    s = readequacao("exportar", {"-o", resposta});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    // The output ends with the exported file's path in native separators.
    EXPECT_TRUE(s.out.endsWith(QDir::toNativeSeparators(resposta) + "\n")) << s.out.toStdString();
    EXPECT_TRUE(QFile::exists(resposta));
    // A successful export marks the proposal as exported and stores the new lot value.
    EXPECT_EQ(valor("SELECT READEQUA_EXPORTADA FROM LICITACAO"), "1");
    EXPECT_EQ(valor("SELECT LOT_VLR_READEQ_NEW FROM LOTE WHERE NRO_LOTE = 3"), "100");
}

TEST_F(ReadequacaoCliTest, ReplacingLinesNeedsAnAnswer) {
    const QString arquivo = pedido();
    ASSERT_EQ(roda({"readequacao", "importar", arquivo}).codigo, 0);
    ASSERT_EQ(readequacao("valor", {"--lote", "3", "--seq", "4", "--valor", "7,5"}).codigo, 0);

    // Importing again would replace lines that already hold a typed value, so the command needs an
    // answer.
    SaidaCli s = roda({"readequacao", "importar", arquivo});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("--sim ou --nao")) << s.err.toStdString();
    s = roda({"readequacao", "importar", arquivo, "--nao"});
    // --nao declines the replacement: the command exits with 1 and the typed 7.5 stays.
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(valor("SELECT VLR_UNIT FROM READEQUA_PROD_LOTE"), "7.5");
    s = roda({"readequacao", "importar", arquivo, "--sim"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    // --sim replaces the lines; COUNT skips NULL, so 0 means no line has a value any more.
    EXPECT_EQ(valor("SELECT COUNT(VLR_UNIT) FROM READEQUA_PROD_LOTE"), "0");
}

TEST_F(ReadequacaoCliTest, BadUsageAndHelp) {
    // In these cases usage problems exit with 2 and a missing file exits with 1.
    const struct {
        QStringList args;
        int codigo;
        const char* trecho;
    } casos[] = {
        {{"readequacao"}, 2, "Informe a ação: importar, listar, valor ou exportar."},
        {{"readequacao", "apagar"}, 2, "Ação desconhecida: apagar"},
        {{"readequacao", "importar"}, 2, "Informe o arquivo: readequacao importar ARQUIVO."},
        {QStringList{"readequacao", "valor"} + kProposta + QStringList{"--seq", "1", "--valor", "2"}, 2,
         "Informe --lote com um número inteiro."},
        {{"readequacao", "importar", "/nao/existe.xml"}, 1, "Arquivo \"/nao/existe.xml\" não encontrado..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const SaidaCli s = roda(c.args);
        EXPECT_EQ(s.codigo, c.codigo);
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.trecho))) << s.err.toStdString();
    }
    const SaidaCli ajuda = roda({"readequacao", "--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    // The help must show the import usage line, each action and the flags of valor.
    for (const char* trecho : {"Uso: ofertix-cli readequacao importar ARQUIVO [--sim|--nao]", "listar",
                               "valor", "exportar", "--lote N", "--seq S", "--valor V"})
        EXPECT_TRUE(ajuda.out.contains(QString::fromUtf8(trecho))) << trecho;
}

// A readjustment import killed while it replaces the lines leaves the database as it was: the old
// lines, their typed values and the lot values, byte for byte.
TEST_F(ReadequacaoCliTest, KilledImportLeavesTheDatabaseAsItWas) {
    ASSERT_EQ(roda({"readequacao", "importar", pedido()}).codigo, 0);
    ASSERT_EQ(readequacao("valor", {"--lote", "3", "--seq", "4", "--valor", "50"}).codigo, 0);

    // 400 lots of 200 items: the transfer lasts long enough to be caught in the middle.
    const QString grande = QDir(saida.path()).filePath("grande.xml");
    {
        // The same header fields as the lot request, with the document read in SetUp so that the
        // request matches this proposal.
        QByteArray xml = "<ReadequacaoValorLote><DadosGerais><vAPP>OFTX1.00.33</vAPP><vAPPMin>OFTX1.00.32"
                         "</vAPPMin><AnoProcesso>2024</AnoProcesso><NumProcesso>15/2024</NumProcesso>"
                         "<Municipio>4205407</Municipio><CodEntidade>3</CodEntidade><TipoXML>READEQUACAOLOTE"
                         "</TipoXML><DocFornecedor>" +
                         documento.toLatin1() + "</DocFornecedor></DadosGerais><DadosLote>\n";
        // 400 × 200 = 80 000 product lines.
        for (int lote = 1; lote <= 400; ++lote) {
            xml += "<Lote><NumLote>" + QByteArray::number(lote) +
                   "</NumLote><ValorLote>1000</ValorLote>"
                   "<ProdutosLote>\n";
            for (int seq = 1; seq <= 200; ++seq)
                xml += "<Produto><Seq>" + QByteArray::number(seq) + "</Seq><CodigoProd>" +
                       QByteArray::number(seq + 2000) +
                       "</CodigoProd><QuantidadeTotal>2</QuantidadeTotal>"
                       "</Produto>\n";
            xml += "</ProdutosLote></Lote>\n";
        }
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml + "</DadosLote></ReadequacaoValorLote>\n");
    }
    const QString banco = ArquivoBanco(dados.path());
    const QByteArray antes = Bytes(banco);

    QProcess cli;
    // Runs the built tool directly rather than through RodaCli, so that it can be killed while it
    // runs.
    cli.start(QStringLiteral(OFERTIX_BINARY_DIR "/app/ofertix-cli"),
              {"--data-dir", dados.path(), "readequacao", "importar", grande, "--sim"});
    ASSERT_TRUE(cli.waitForStarted());
    // The step is shown once the old lines are deleted, inside the transaction.
    QByteArray passos;
    // Polls stdout every 100 ms until the transfer step shows or the process ends by itself.
    while (!passos.contains("Transferindo Informações") && cli.state() == QProcess::Running) {
        cli.waitForReadyRead(100);
        passos += cli.readAllStandardOutput();
    }
    cli.kill();
    cli.waitForFinished();
    // The deletion step must come before the transfer, and the success message must be absent;
    // otherwise the kill did not land inside the transaction.
    ASSERT_TRUE(passos.contains("Apagando Registros...\nTransferindo Informações"))
        << passos.toStdString() << cli.readAllStandardError().toStdString();
    ASSERT_FALSE(passos.contains("Importação realizada com sucesso!"));
    EXPECT_TRUE(QFile::exists(banco + "-journal")) << "killed in the middle of its transaction";

    // The next connection rolls the unfinished transaction back.
    EXPECT_EQ(valor("PRAGMA integrity_check"), "ok");
    // Item 4 of lot 3 keeps the 50 typed before the run.
    EXPECT_EQ(valor("SELECT VLR_UNIT FROM READEQUA_PROD_LOTE WHERE NRO_LOTE = 3 AND SEQ = 4"), "50");
    EXPECT_EQ(Bytes(banco), antes);
}
