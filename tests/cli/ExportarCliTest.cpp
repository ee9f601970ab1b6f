/*
 * Runs the exportar command against a data folder holding supplier A and an imported process. It
 * checks where the file goes, how VERSAO_GERACAO and EXPORTADO change, how partly priced lots are
 * confirmed, and what is reported for failures and bad options. Each test imports, prices and
 * clears findings by editing the database before it exports. TearDown restores the working folder
 * because one test moves into saida.
 */
#include "RodaCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Compared exactly; it holds the same OFTX1.00.33 text that --version prints.
const QString kNomePadrao = QStringLiteral("Prop15-2024-2024vOFTX1.00.33.xml");

class ExportarCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dados.isValid() && saida.isValid());
        ASSERT_EQ(roda(kCadastroFornecedorA).codigo, 0);
    }
    // Restores the folder captured in pastaAnterior, so a test that moved into saida does not
    // leave later tests there.
    void TearDown() override { QDir::setCurrent(pastaAnterior); }

    void importa(const QString& processo) {
        const SaidaCli s = roda({"importar", QStringLiteral(OFERTIX_TEST_DATA "/processos/") + processo,
                                 "--fornecedor", "FORNECEDOR A", "--sem-marcas"});
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    }
    // Prices the items straight in the database file, as the proposal screen would have saved them.
    void precifica(const QString& condicao) {
        // condicao is pasted into the WHERE clause as written; 1 = 1 prices every item.
        ExecutaNoBanco(dados.path(), "UPDATE LIC_PRODUTO SET VLR_UNT = 2.5 WHERE " + condicao);
    }

    // Brands, GGREM codes and the supplier's printed data in place, no reference to exceed: nothing
    // for the check before the export to warn about in a priced proposal.
    void semAvisos() {
        // Clearing IP_VLR_REF leaves no reference value for a price to exceed.
        ExecutaNoBanco(dados.path(),
                       "UPDATE LIC_PRODUTO SET MARCA = 'ACME', COD_GGREM = '1', IP_VLR_REF = NULL");
        ExecutaNoBanco(dados.path(),
                       "UPDATE FORNECEDOR SET ENDERECO = 'RUA A', CIDADE = 'JOINVILLE', FONE = '1', "
                       "EMAIL = 'a@b.com.br'");
    }

    SaidaCli roda(const QStringList& args) { return RodaCli(dados.path(), args); }
    SaidaCli exporta(const QStringList& extras = {}) {
        return roda(QStringList{"exportar"} + kProposta + extras);
    }
    QString valor(const QString& sql) const { return ValorNoBanco(dados.path(), sql); }
    QString emSaida(const QString& nome) const { return QDir(saida.path()).filePath(nome); }

    QTemporaryDir dados;
    QTemporaryDir saida;
    // Captured when the fixture is built, before any test calls QDir::setCurrent.
    const QString pastaAnterior = QDir::currentPath();
};

} // namespace

TEST_F(ExportarCliTest, WithoutFileWritesTheDefaultNameInTheCurrentFolder) {
    importa("processo_item.xml");
    precifica("1 = 1");
    semAvisos();
    ASSERT_TRUE(QDir::setCurrent(saida.path()));
    const SaidaCli s = exporta();
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.err, "");
    // The path is printed with native separators, so the expected text goes through
    // toNativeSeparators too.
    EXPECT_EQ(s.out, QString::fromUtf8("Geração do arquivo finalizada com sucesso!\n") +
                         QDir::toNativeSeparators(emSaida(kNomePadrao)) + "\n");
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files), QStringList({kNomePadrao}));
    // VERSAO_GERACAO counts exports and EXPORTADO is S after a successful one, so 1 and S
    // concatenate to 1S.
    EXPECT_EQ(valor("SELECT VERSAO_GERACAO || EXPORTADO FROM LICITACAO"), "1S");

    // -o names the file; the export is counted again.
    ASSERT_EQ(exporta({"-o", emSaida("entrega.xml")}).codigo, 0);
    EXPECT_TRUE(QFile::exists(emSaida("entrega.xml")));
    EXPECT_EQ(valor("SELECT VERSAO_GERACAO || EXPORTADO FROM LICITACAO"), "2S");
    // The file restores: the proposal is replaced by what was exported.
    const SaidaCli r = roda({"restaurar", emSaida("entrega.xml"), "--sim"});
    ASSERT_EQ(r.codigo, 0) << r.err.toStdString();
    // Every item still at 2.5 after the restore shows that the file carried each stored price.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LIC_PRODUTO WHERE VLR_UNT = 2.5"),
              valor("SELECT COUNT(*) FROM LIC_PRODUTO"));
}

TEST_F(ExportarCliTest, PartlyPricedLotsNeedTheirAnswer) {
    importa("processo_lote.xml");
    precifica("SEQ = 1"); // lot 1 holds items 1 to 3
    const QString arquivo = emSaida("lotes.xml");

    // Only item 1 is priced, leaving lot 1 partly filled, which the export asks about.
    SaidaCli s = exporta({"-o", arquivo});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("--sim ou --nao")) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(QString::fromUtf8("Os lotes: 1.\nEstão parcialmente preenchidos")))
        << s.err.toStdString();

    s = exporta({"-o", arquivo, "--nao"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.out.endsWith(QString::fromUtf8("Deseja continuar? Não\n"))) << s.out.toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(valor("SELECT COALESCE(VERSAO_GERACAO, 'vazio') FROM LICITACAO"), "vazio");

    s = exporta({"-o", arquivo, "--sim"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(valor("SELECT VERSAO_GERACAO || EXPORTADO FROM LICITACAO"), "1S");
}

TEST_F(ExportarCliTest, FailuresAndMistakesAreTold) {
    importa("processo_item.xml");
    precifica("1 = 1");
    semAvisos();
    // A plain file named arquivo makes arquivo/proposta.xml impossible to create, so the write
    // fails.
    QFile(emSaida("arquivo")).open(QIODevice::WriteOnly);
    SaidaCli s = exporta({"-o", emSaida("arquivo/proposta.xml")});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.startsWith(QString::fromUtf8("Erro: Erro\r\nNão foi possível gravar o arquivo ")))
        << s.err.toStdString();
    // Counted, and not marked exported: the rebuilt brand rows left it "N".
    EXPECT_EQ(valor("SELECT VERSAO_GERACAO || COALESCE(EXPORTADO, ' vazio') FROM LICITACAO"), "1N");

    // These options, with --ano 2023, name no stored proposal.
    s = roda({"exportar", "--ano", "2023", "--processo", "15/2024", "--municipio", "4205407", "--entidade",
              "3", "--documento", "12345678000195"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, QString::fromUtf8("Erro: Proposta não encontrada.\n"));

    // Fewer options are enough when they name one stored proposal; these name none.
    s = roda({"exportar", "--processo", "99/2024"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, QString::fromUtf8("Erro: Proposta não encontrada.\n"));
    // A positional file name, an empty -o, and both answers at once are each bad usage.
    EXPECT_EQ(exporta({"proposta.xml"}).codigo, 2);
    EXPECT_EQ(exporta({"-o", ""}).codigo, 2);
    EXPECT_EQ(exporta({"--sim", "--nao"}).codigo, 2);
}
