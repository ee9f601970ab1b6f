/*
 * Tests the sugestoes command, which lists prices suggested from an earlier proposal for a
 * process's unpriced items and, with --aplicar, saves them. The fixture prices process 15/2024
 * through the CLI, then imports a copy of the same file renamed 16/2024. Each test reads the
 * second process's prices straight from the database to see whether the command wrote anything.
 */
#include "RodaCli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Selects the copy imported in SetUp, whose items all start without a price.
const QStringList kSegunda{"--processo", "16/2024"};
// The save-rule refusal expected for a supplier of type Outros on reserved items.
const QString kOutros =
    QStringLiteral("Não é permitido digitar proposta de Fornecedores do tipo Outros em itens "
                   "com Cotas Reservadas ou Exclusivas para ME e EPP.");

// Supplier A priced the fixture process 15/2024 from the command line (item SEQ at SEQ times ten,
// plus a half) and imported the next tender, 16/2024: the same products at the same entity.
class SugestoesCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        ImportaParaFornecedorA(pasta.path(), "processo_item.xml");
        // The value is the seq followed by "0,5", so seq 1 gets "10,5" and seq 6 gets "60,5".
        for (const char* seq : {"1", "2", "3", "5", "6"})
            ASSERT_EQ(roda(QStringList{"preco"} + kProposta +
                           QStringList{"--seq", seq, "--valor", QString(seq) + "0,5"})
                          .codigo,
                      0);
        // Item 4 is priced only through its sub-item A, which the listing shows as an "A" in the
        // Seq. column.
        ASSERT_EQ(roda(QStringList{"preco"} + kProposta +
                       QStringList{"--seq", "4", "--sub-item", "A", "--valor", "44"})
                      .codigo,
                  0);
        // Only the process number changes, so the products and entity match 15/2024. That is what
        // yields the "mesmo código, mesma entidade" match.
        const QString segunda = CopiaAlterada(
            QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_item.xml"), pasta.filePath("segunda.xml"),
            {{"<NumProcesso>15/2024<", "<NumProcesso>16/2024<"}});
        ASSERT_EQ(roda({"importar", segunda, "--fornecedor", "FORNECEDOR A", "--sem-marcas"}).codigo, 0);
    }

    SaidaCli roda(const QStringList& args) { return RodaCli(pasta.path(), args); }
    QString precosDaSegunda() const {
        // Joins the prices in SEQ order, with '-' for an item without a price, so six unpriced
        // items read "- - - - - -".
        return ValorNoBanco(pasta.path(),
                            "SELECT group_concat(COALESCE(VLR_UNT, '-'), ' ') FROM "
                            "(SELECT VLR_UNT FROM LIC_PRODUTO WHERE PROCESSO = '16/2024' ORDER BY SEQ)");
    }

    // A fresh temporary data folder for each test, removed afterwards.
    QTemporaryDir pasta;
};

} // namespace

TEST_F(SugestoesCliTest, ListsEachUnpricedItemWithItsSuggestionSourceAndMatch) {
    const SaidaCli s = roda(QStringList{"sugestoes"} + kSegunda);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    const QStringList linhas = s.out.split('\n', Qt::SkipEmptyParts);
    // The header plus one row for each of the six items.
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0],
              "Seq.\tProduto\tSugestão\tMarca\tProcesso de origem\tEntidade\tData\tCorrespondência\tAviso");
    // The data day is matched only by its shape because it is the day the fixture was priced. The
    // Aviso column ends empty.
    const QRegularExpression item4(
        "^A\tPRODUTO 4\t44,0000\t-\t2024/15/2024\tPREFEITURA MUNICIPAL DE SÃO JOSÉ\t"
        "\\d\\d/\\d\\d/\\d{4}\tmesmo código, mesma entidade\t$");
    EXPECT_TRUE(item4.match(linhas[4]).hasMatch()) << linhas[4].toStdString();
    // The first item carries the above-reference warning, unlike item 4.
    EXPECT_TRUE(linhas[1].endsWith("\tValor acima do valor de referência")) << linhas[1].toStdString();

    const SaidaCli json = roda(QStringList{"sugestoes", "--json"} + kSegunda);
    EXPECT_EQ(json.codigo, 0);
    const QJsonArray sugestoes =
        QJsonDocument::fromJson(json.out.toUtf8()).object().value("sugestoes").toArray();
    // In JSON the same six entries appear with decimal points and an ISO date without a zone.
    // Index 3 is item 4.
    ASSERT_EQ(sugestoes.size(), 6);
    const QJsonObject a = sugestoes[3].toObject();
    EXPECT_EQ(a.value("valorUnitario"), "44.0000");
    EXPECT_EQ(a.value("subItem"), "A");
    EXPECT_EQ(a.value("correspondencia"), "mesmo código, mesma entidade");
    EXPECT_EQ(a.value("origem").toObject().value("processo"), "15/2024");
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                    .match(a.value("data").toString())
                    .hasMatch());
    EXPECT_EQ(a.value("acimaReferencia"), false);
    // Listing writes nothing.
    EXPECT_EQ(precosDaSegunda(), "- - - - - -");
}

// With supplier type Outros, items 1 and 2 break the reserved-quota rule. The whole apply is
// refused with exit code 1, each offending item is named, and no price is written, not even for
// the items that would pass.
TEST_F(SugestoesCliTest, AplicarTakesAllOrNothingWithTheSaveRules) {
    ExecutaNoBanco(pasta.path(), "UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros'");
    SaidaCli s = roda(QStringList{"sugestoes", "--aplicar"} + kSegunda);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(s.err, "Erro: Item 1: " + kOutros + "\nErro: Item 2: " + kOutros + "\n");
    EXPECT_EQ(precosDaSegunda(), "- - - - - -");

    ExecutaNoBanco(pasta.path(), "UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'ME'");
    s = roda(QStringList{"sugestoes", "--aplicar"} + kSegunda);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.endsWith("\nSugestões aplicadas: 6. Total da proposta: 971,00\n"))
        << s.out.toStdString();
    // Read back with the decimal point as stored, 44.0 for item 4.
    EXPECT_EQ(precosDaSegunda(), "10.5 20.5 30.5 44.0 50.5 60.5");

    s = roda(QStringList{"sugestoes"} + kSegunda);
    // After applying, no item is left unpriced, so only this message remains.
    EXPECT_EQ(s.out, "Nenhum item sem preço tem sugestão.\n");
}
