/*
 * Runs the conferir command, and the check that exportar makes before writing, on a proposal
 * imported for supplier A from processo_item.xml. Fixtures edit the database directly to create or
 * clear findings. conferir prints one Aviso line per finding and exits 1, or prints a single
 * all-clear line and exits 0. With --json it gives the proposal and a list of findings with kind,
 * item and text. An export with findings that ask for confirmation stops unless --sim is given,
 * while other findings are only printed to stderr.
 */
#include "RodaCli.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The item process for supplier A: six items, none priced, of a supplier registered without address.
class ConferirCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders must exist before the import writes into dados.
        ASSERT_TRUE(dados.isValid() && saida.isValid());
        ImportaParaFornecedorA(dados.path(), "processo_item.xml");
    }
    // Every item priced below its reference, branded and with its GGREM code, and the supplier's
    // printed data filled in: nothing left to find.
    void deixaLimpa() {
        ExecutaNoBanco(dados.path(), "UPDATE LIC_PRODUTO SET VLR_UNT = 1, MARCA = 'ACME', COD_GGREM = '123'");
        ExecutaNoBanco(dados.path(), "UPDATE FORNECEDOR SET ENDERECO = 'RUA A', CIDADE = 'JOINVILLE', "
                                     "FONE = '47 3333-0000', EMAIL = 'a@b.com.br'");
    }
    SaidaCli roda(const QStringList& args) { return RodaCli(dados.path(), args); }
    SaidaCli confere(const QStringList& extras = {}) {
        return roda(QStringList{"conferir"} + kProposta + extras);
    }
    SaidaCli exporta(const QStringList& extras) {
        // Always writes to the same path in saida, so a test can check afterwards whether the file
        // was created.
        return roda(QStringList{"exportar"} + kProposta + QStringList{"-o", arquivo()} + extras);
    }
    QString arquivo() const { return QDir(saida.path()).filePath("proposta.xml"); }
    QString valor(const QString& sql) const { return ValorNoBanco(dados.path(), sql); }

    QTemporaryDir dados;
    QTemporaryDir saida;
};

} // namespace

TEST_F(ConferirCliTest, PrintsOneFindingPerLineAndExitsOneWithAny) {
    // Every item but 1 gets a price, brand and GGREM code, leaving item 1 unpriced and item 2 at 2
    // against its reference.
    ExecutaNoBanco(dados.path(),
                   "UPDATE LIC_PRODUTO SET VLR_UNT = 2, MARCA = 'ACME', COD_GGREM = '1' WHERE SEQ <> 1");
    const SaidaCli s = confere();
    EXPECT_EQ(s.codigo, 1) << s.err.toStdString();
    EXPECT_EQ(s.err, "");
    const QStringList linhas = s.out.split('\n', Qt::SkipEmptyParts);
    // Worked numbers: 2,0000 against a reference of 1,5000 is 0,5 / 1,5 = 33,33% above; the
    // supplier line lists all four fields because deixaLimpa was not called.
    EXPECT_EQ(linhas,
              QStringList({
                  QString::fromUtf8("Aviso: Seq. 1 (CONSTRUÇÃO A&B): sem valor unitário."),
                  QString::fromUtf8("Aviso: Seq. 2 (PRODUTO 2): valor unitário 2,0000 está 33,33% acima do "
                                    "valor de referência (1,5000)."),
                  QString::fromUtf8("Aviso: Fornecedor (FORNECEDOR A): sem endereço, cidade, telefone, "
                                    "e-mail, que a proposta impressa mostra."),
              }));
}

TEST_F(ConferirCliTest, CleanProposalExitsZero) {
    deixaLimpa();
    const SaidaCli s = confere();
    EXPECT_EQ(s.codigo, 0) << s.out.toStdString();
    EXPECT_EQ(s.out, QString::fromUtf8("Nenhum aviso: a proposta está pronta para exportar.\n"));

    const SaidaCli j = confere({"--json"});
    EXPECT_EQ(j.codigo, 0);
    // With --json, stdout holds a single JSON object with proposta and avisos keys, and the exit
    // code still follows the findings.
    const QJsonObject documento = QJsonDocument::fromJson(j.out.toUtf8()).object();
    EXPECT_EQ(documento["proposta"].toObject()["processo"].toString(), "15/2024");
    EXPECT_TRUE(documento["avisos"].toArray().isEmpty());
}

TEST_F(ConferirCliTest, JsonNamesKindItemAndText) {
    deixaLimpa();
    ExecutaNoBanco(dados.path(), "UPDATE LIC_PRODUTO SET MARCA = NULL WHERE SEQ = 3");
    const SaidaCli s = confere({"--json"});
    EXPECT_EQ(s.codigo, 1);
    const QJsonArray avisos = QJsonDocument::fromJson(s.out.toUtf8()).object()["avisos"].toArray();
    ASSERT_EQ(avisos.size(), 1);
    const QJsonObject aviso = avisos[0].toObject();
    EXPECT_EQ(aviso["tipo"].toString(), "semMarca");
    EXPECT_EQ(aviso["descricaoTipo"].toString(), "Sem marca");
    // A missing brand asks for confirmation, which is what makes the export in the next test stop
    // without --sim.
    EXPECT_TRUE(aviso["pedeConfirmacao"].toBool());
    EXPECT_EQ(aviso["seqItem"].toString(), "3");
    EXPECT_EQ(aviso["codigoProduto"].toInteger(), 1003);
    EXPECT_TRUE(aviso["lote"].isNull());
    EXPECT_EQ(aviso["referencia"].toString(), "Seq. 3 (PRODUTO 3)");
    EXPECT_EQ(aviso["texto"].toString(), "sem marca.");
}

TEST_F(ConferirCliTest, ExportWithFindingsNeedsSim) {
    deixaLimpa();
    ExecutaNoBanco(dados.path(), "UPDATE LIC_PRODUTO SET MARCA = NULL WHERE SEQ = 3");
    const QString aviso = QString::fromUtf8("Aviso: Seq. 3 (PRODUTO 3): sem marca.\n");
    const QString pergunta = QString::fromUtf8(
        "A conferência da proposta encontrou 1 aviso de valor ou marca.\nExportar mesmo assim?");

    // With neither --sim nor --nao the export cannot answer its question, so it prints the finding
    // and exits 1 asking for one of them.
    SaidaCli s = exporta({});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.startsWith(aviso)) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains("--sim ou --nao")) << s.err.toStdString();

    s = exporta({"--nao"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, aviso);
    // --nao answers the question on stdout with Não; no file is written and VERSAO_GERACAO stays
    // NULL, so nothing was counted.
    EXPECT_EQ(s.out, pergunta + QString::fromUtf8(" Não\n"));
    EXPECT_FALSE(QFile::exists(arquivo()));
    EXPECT_EQ(valor("SELECT COALESCE(VERSAO_GERACAO, 'vazio') FROM LICITACAO"), "vazio");

    s = exporta({"--sim"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.err, aviso);
    EXPECT_TRUE(s.out.startsWith(pergunta + " Sim\n")) << s.out.toStdString();
    EXPECT_TRUE(QFile::exists(arquivo()));
}

// Findings that put nothing at risk are told, and the export goes straight on.
TEST_F(ConferirCliTest, ExportWithOnlyNoticesGoesOn) {
    deixaLimpa();
    // A missing phone asks no confirmation, so the export runs to the end without --sim and only
    // prints the finding.
    ExecutaNoBanco(dados.path(), "UPDATE FORNECEDOR SET FONE = NULL");
    const SaidaCli s = exporta({});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.err,
              QString::fromUtf8(
                  "Aviso: Fornecedor (FORNECEDOR A): sem telefone, que a proposta impressa mostra.\n"));
    EXPECT_TRUE(QFile::exists(arquivo()));

    // Saved again after the export: the file on hand is older than the data.
    ExecutaNoBanco(dados.path(), "UPDATE LICITACAO SET EXPORTADO = 'N'");
    const SaidaCli c = confere();
    EXPECT_EQ(c.codigo, 1);
    EXPECT_TRUE(
        c.out.endsWith(QString::fromUtf8("Aviso: Proposta: alterada depois da última exportação; o arquivo "
                                         "exportado não tem as alterações.\n")))
        << c.out.toStdString();
    // The export that makes the new file does not warn of the old one.
    EXPECT_EQ(exporta({}).err,
              QString::fromUtf8(
                  "Aviso: Fornecedor (FORNECEDOR A): sem telefone, que a proposta impressa mostra.\n"));
}

TEST_F(ConferirCliTest, MistakesAreTold) {
    // A stray positional argument is bad usage (2), while options that match no proposal are a
    // failure (1).
    SaidaCli s = roda({"conferir", "sobra"});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.contains("Erro: Argumento inesperado: sobra")) << s.err.toStdString();

    s = roda({"conferir", "--ano", "1999"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, QString::fromUtf8("Erro: Proposta não encontrada.\n"));

    // --help exits 0 and prints to stdout, both for the command and for the program as a whole.
    s = roda({"conferir", "--help"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_TRUE(s.out.contains("--json")) << s.out.toStdString();
    EXPECT_TRUE(roda({"--help"}).out.contains("conferir"));
}
