/*
 * Runs ofertix-cli as a separate process through RodaCli to check the importar and restaurar
 * commands, then reads the resulting tables back with ValorNoBanco. Each test gets a fresh
 * temporary data folder, and SetUp registers FORNECEDOR A there before anything else runs. The
 * exit codes are split three ways: 0 for success, 1 for a refusal reported on stderr, and 2 for
 * bad usage. Questions the import would ask must be answered with flags, and leaving one out is a
 * refusal that names the missing flag. The last test writes a very large process file and kills
 * the import part-way through, to check that storage is all-or-nothing.
 */
#include "RodaCli.h"

#include "support/ArquivoPropostaTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The item-process fixture. Imported with brands, it yields six LIC_PRODUTO rows and three
// COMMARCA rows, as the first test checks.
const QString kProcesso = QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_item.xml");

class ImportarRestaurarCliTest : public ::testing::Test {
protected:
    // --fornecedor has to name a registered supplier, so FORNECEDOR A is registered before every
    // test; if that fails, the ASSERT stops the test.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        const SaidaCli s = roda(kCadastroFornecedorA);
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    }

    // Runs the cli against this test's own folder and returns its exit code, stdout and stderr.
    SaidaCli roda(const QStringList& args) { return RodaCli(pasta.path(), args); }
    QString valor(const QString& sql) const { return ValorNoBanco(pasta.path(), sql); }

    // Deleted with the fixture, so no data leaks from one test into another.
    QTemporaryDir pasta;
};

} // namespace

TEST_F(ImportarRestaurarCliTest, ImportPrintsItsStepsAndEndsWithTheSuccessMessage) {
    // --marcas answers the brand question up front, and the output echoes that answer as "Sim"
    // before the four import steps.
    const SaidaCli s = roda({"importar", kProcesso, "--fornecedor", "FORNECEDOR A", "--marcas"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QString::fromUtf8("Deseja importar as marcas do processo? Sim\n"
                                       "Ação: Analisando o Arquivo...\n"
                                       "Ação: Transferindo Informações: Passo 1/4 - Dados Gerais...\n"
                                       "Ação: Transferindo Informações: Passo 2/4 - Itens...\n"
                                       "Ação: Transferindo Informações: Passo 3/4 - Dados dos Itens...\n"
                                       "Ação: Transferindo Informações: Passo 4/4 - Marcas...\n"
                                       "Importação realizada com sucesso!\n"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LIC_PRODUTO"), "6");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM COMMARCA"), "3");
}

TEST_F(ImportarRestaurarCliTest, QuestionsWithoutTheirFlagRefuseAndNameIt) {
    // With no answer to the brand question, the import refuses with exit 1 rather than a usage
    // error, and names both flags.
    SaidaCli s = roda({"importar", kProcesso, "--fornecedor", "FORNECEDOR A"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("--marcas ou --sem-marcas")) << s.err.toStdString();

    // This first import must succeed, so that the same import run again meets a further question
    // that needs --sim or --nao.
    ASSERT_EQ(roda({"importar", kProcesso, "--fornecedor", "FORNECEDOR A", "--sem-marcas"}).codigo, 0);
    s = roda({"importar", kProcesso, "--fornecedor", "FORNECEDOR A", "--sem-marcas"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(
        s.err.startsWith(QString::fromUtf8("Erro: Não foi possível realizar a importação: A pergunta")))
        << s.err.toStdString();
    EXPECT_TRUE(s.err.contains("--sim ou --nao")) << s.err.toStdString();
    // --nao declines that question and refuses with exit 1, while --sim lets the import go ahead.
    EXPECT_EQ(roda({"importar", kProcesso, "--fornecedor", "FORNECEDOR A", "--sem-marcas", "--nao"}).codigo,
              1);
    EXPECT_EQ(roda({"importar", kProcesso, "--fornecedor", "FORNECEDOR A", "--sem-marcas", "--sim"}).codigo,
              0);
    // Two successful imports of the same process for the same supplier still leave one proposal,
    // not two.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LICITACAO"), "1");
}

TEST_F(ImportarRestaurarCliTest, RestoreRegistersTheSupplierOnlyWithSim) {
    PropostaTeste p = PropostaItensExemplo();
    // Both the supplier record and the general data of the file carry the same document, one that
    // is not registered in this folder yet.
    DefineCampo(p.fornecedor, "CPF_CNPJ", "11222333000181");
    DefineCampo(p.dadosGerais, "Documento", "11222333000181");
    const QString arquivo = QDir(pasta.path()).filePath("proposta.xml");
    GravaArquivo(arquivo, EscreveProposta(p));

    // With no --sim or --nao the restore refuses before writing, so LICITACAO stays empty.
    SaidaCli s = roda({"restaurar", arquivo});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("--sim ou --nao")) << s.err.toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LICITACAO"), "0");

    s = roda({"restaurar", arquivo, "--sim"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.endsWith(QString::fromUtf8("Importação realizada com sucesso!\n")));
    // With --sim the supplier is registered under the name taken from the file, and the price 12.5
    // of Seq 1 is stored.
    EXPECT_EQ(valor("SELECT NOME FROM FORNECEDOR WHERE CPF_CNPJ = '11222333000181'"),
              QString::fromUtf8("COMÉRCIO EXEMPLO LTDA"));
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 1"), "12.5");
}

TEST_F(ImportarRestaurarCliTest, BadUsage) {
    // Bad usage, exit 2: a missing file, contradictory flag pairs, and restaurar with no file.
    // None of these writes a proposal.
    EXPECT_EQ(roda({"importar"}).codigo, 2);
    EXPECT_EQ(roda({"importar", kProcesso, "--marcas", "--sem-marcas"}).codigo, 2);
    EXPECT_EQ(
        roda({"importar", kProcesso, "--fornecedor", "FORNECEDOR A", "--marcas", "--sim", "--nao"}).codigo,
        2);
    EXPECT_EQ(roda({"restaurar"}).codigo, 2);
    EXPECT_EQ(roda({"restaurar", "a.xml", "--sim", "--nao"}).codigo, 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LICITACAO"), "0");
}

// On a command line people type the document: the supplier may be named by its CPF/CNPJ, with or
// without punctuation, as well as by its exact name.
TEST_F(ImportarRestaurarCliTest, SupplierByNameOrDocument) {
    struct Caso {
        const char* fornecedor;
        int codigo;
    } casos[] = {
        {"12.345.678/0001-95", 0}, {"12345678000195", 0},     {"FORNECEDOR A", 0},
        {"fornecedor a", 1},       {"12.345.678/0001-96", 1},
    };
    // Every case that succeeds imports the same process again, and --sim answers the question that
    // repeat import raises. The final count of one proposal confirms that repeats replace the
    // proposal rather than add to it.
    for (const Caso& c : casos) {
        const SaidaCli s =
            roda({"importar", kProcesso, "--fornecedor", c.fornecedor, "--sem-marcas", "--sim"});
        EXPECT_EQ(s.codigo, c.codigo) << c.fornecedor << s.err.toStdString();
        if (c.codigo == 0) {
            EXPECT_TRUE(s.out.endsWith(QString::fromUtf8("Importação realizada com sucesso!\n")));
            // However the supplier was named, the proposal stores its document as digits only.
            EXPECT_EQ(valor("SELECT CPF_CNPJ FROM LICITACAO"), "12345678000195");
        } else {
            EXPECT_EQ(s.err, QString::fromUtf8("Erro: Não foi possível realizar a importação: Selecione "
                                               "Corretamente o Fornecedor!\n"));
        }
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LICITACAO"), "1");
}

// An import killed while it writes leaves a sound database holding the whole proposal or none.
TEST_F(ImportarRestaurarCliTest, KilledImportLeavesNoHalfProposal) {
    // Enough items that the import is still writing when the test kills it.
    constexpr int kItens = 40000;
    const QString arquivo = QDir(pasta.path()).filePath("grande.xml");
    {
        QFile origem(kProcesso);
        ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
        const QByteArray modelo = origem.readAll();
        // The template's product list, from the first product up to the closing tag, is replaced
        // by the generated products; everything around it is kept.
        const qsizetype inicio = modelo.indexOf("      <Produto>");
        const qsizetype fim = modelo.indexOf("    </ProdutosLicitacao>");
        QByteArray produtos;
        produtos.reserve(kItens * 700);
        // Each product has five requests of quantity 1 and a total of 5. A complete import
        // therefore stores kItens * 5 quantity rows, here 200,000.
        for (int i = 1; i <= kItens; ++i) {
            produtos +=
                "      <Produto>\r\n        <Seq>" + QByteArray::number(i % 30000) +
                "</Seq>\r\n        <CodigoProd>" + QByteArray::number(i) +
                "</CodigoProd>\r\n        <DescProd>PRODUTO " + QByteArray::number(i) +
                "</DescProd>\r\n        <QuantidadeTotal>5</QuantidadeTotal>\r\n        <Solicitacoes>\r\n";
            for (int r = 0; r < 5; ++r)
                produtos += "          <Solicitacao><Quantidade>1</Quantidade></Solicitacao>\r\n";
            produtos += "        </Solicitacoes>\r\n      </Produto>\r\n";
        }
        QFile destino(arquivo);
        ASSERT_TRUE(destino.open(QIODevice::WriteOnly));
        destino.write(modelo.left(inicio) + produtos + modelo.mid(fim));
    }

    QProcess cli;
    // Started directly with QProcess instead of through RodaCli, so that the test can kill it
    // while it runs.
    cli.start(
        QStringLiteral(OFERTIX_BINARY_DIR "/app/ofertix-cli"),
        {"--data-dir", pasta.path(), "importar", arquivo, "--fornecedor", "FORNECEDOR A", "--sem-marcas"});
    ASSERT_TRUE(cli.waitForStarted());
    QByteArray saida;
    // Polls stdout every 100 ms until the step 2 line appears, meaning items are being written, or
    // until the process ends on its own.
    while (!saida.contains("Passo 2/4") && cli.state() == QProcess::Running) {
        cli.waitForReadyRead(100);
        saida += cli.readAllStandardOutput();
    }
    cli.kill();
    cli.waitForFinished();
    // If the import finished before printing step 2, no kill happened mid-write, and the test
    // fails showing the output.
    ASSERT_TRUE(saida.contains("Passo 2/4"))
        << saida.toStdString() << cli.readAllStandardError().toStdString();

    // SQLite answers "ok" here only when the file is structurally sound.
    EXPECT_EQ(valor("PRAGMA integrity_check"), "ok");
    const QString propostas = valor("SELECT COUNT(*) FROM LICITACAO");
    const QString itens = valor("SELECT COUNT(*) FROM LIC_PRODUTO");
    const QString quantidades = valor("SELECT COUNT(*) FROM LIC_PRODUTO_QTDE");
    // Either none of the proposal was stored, or all of it, with every item and every quantity.
    if (propostas == "0") {
        EXPECT_EQ(itens, "0");
        EXPECT_EQ(quantidades, "0");
    } else {
        EXPECT_EQ(itens, QString::number(kItens));
        EXPECT_EQ(quantidades, QString::number(kItens * 5));
    }
}
