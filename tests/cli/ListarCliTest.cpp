/*
 * Follows one imported lot proposal through pricing, export and a readjustment, and checks what
 * ofertix-cli listar reports after each step. It reads both the JSON form, through unica(), and
 * the tab-separated table. Each step is run through the cli, except the pricing, which is written
 * straight into the database.
 */
#include "RodaCli.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ListarCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dados.isValid() && saida.isValid());
        // Registers FORNECEDOR A and imports the lot fixture for it, leaving exactly one proposal.
        ImportaParaFornecedorA(dados.path(), "processo_lote.xml");
    }
    SaidaCli roda(const QStringList& args) { return RodaCli(dados.path(), args); }
    // Runs "listar --json", expects exactly one entry under "propostas", and returns it.
    QJsonObject unica() {
        const SaidaCli s = roda({"listar", "--json"});
        EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
        const QJsonArray propostas = QJsonDocument::fromJson(s.out.toUtf8())["propostas"].toArray();
        EXPECT_EQ(propostas.size(), 1);
        return propostas.at(0).toObject();
    }

    QTemporaryDir dados;
    QTemporaryDir saida;
};

} // namespace

TEST_F(ListarCliTest, PricedItemsExportAndReadjustmentFollowTheProposal) {
    QJsonObject p = unica();
    EXPECT_EQ(p["itens"], 4);
    EXPECT_EQ(p["precificados"], 0);
    EXPECT_EQ(p["modalidade"], QString::fromUtf8("PREGÃO PRESENCIAL"));
    EXPECT_EQ(p["exportadaEm"], QJsonValue::Null);
    EXPECT_EQ(p["readequacaoPendente"], false);
    const QString importada = p["alteradaEm"].toString();
    // A fixed-width timestamp. The checks below compare timestamps as strings, which relies on
    // that fixed width.
    EXPECT_EQ(importada.size(), 19) << importada.toStdString();

    // The proposal has no brands: the check before the export asks, and --sim goes on.
    ExecutaNoBanco(dados.path(), "UPDATE LIC_PRODUTO SET VLR_UNT = 2.5");
    // --sim answers the question about missing brands, and -o writes the export into a separate
    // folder.
    ASSERT_EQ(roda(QStringList{"exportar"} + kProposta + QStringList{"--sim", "-o", saida.filePath("p.xml")})
                  .codigo,
              0);
    p = unica();
    EXPECT_EQ(p["precificados"], 4);
    EXPECT_EQ(p["exportada"], true);
    EXPECT_GE(p["exportadaEm"].toString(), importada);
    // Exporting also counts as a change, so alteradaEm is not earlier than exportadaEm.
    EXPECT_GE(p["alteradaEm"].toString(), p["exportadaEm"].toString());

    // Importing a readjustment request for lot 3 makes it pending. Setting a value keeps it
    // pending, and only exporting the readjustment clears it.
    ASSERT_EQ(roda({"readequacao", "importar", kPedidoLote3}).codigo, 0);
    EXPECT_EQ(unica()["readequacaoPendente"], true);
    ASSERT_EQ(roda(QStringList{"readequacao", "valor"} + kProposta +
                   QStringList{"--lote", "3", "--seq", "4", "--valor", "50"})
                  .codigo,
              0);
    EXPECT_EQ(unica()["readequacaoPendente"], true);
    ASSERT_EQ(
        roda(QStringList{"readequacao", "exportar"} + kProposta + QStringList{"-o", saida.filePath("r.xml")})
            .codigo,
        0);
    EXPECT_EQ(unica()["readequacaoPendente"], false);

    const SaidaCli tabela = roda({"listar"});
    EXPECT_TRUE(tabela.out.startsWith(QString::fromUtf8(
        "Ano/Processo\tMunicípio\tEntidade\tFornecedor\tTipo\tPreços\tExportada\tExportada em\t"
        "Readequação pendente\tAlterada em\tTotal\tOpções\n")))
        << tabela.out.toStdString();
    // "4 de 4" means all four items are priced, and S marks the proposal as exported. The "N"
    // checked next is the readjustment that is no longer pending.
    EXPECT_TRUE(tabela.out.contains("\tLOTE\t4 de 4\tS\t")) << tabela.out.toStdString();
    EXPECT_TRUE(tabela.out.contains("\tN\t")) << tabela.out.toStdString();
}
