/*
 * Tests the suggestion column of the proposal screen, where prices the supplier gave in an earlier
 * process are offered for the same products in a newer one. The fixture prices every item of
 * 15/2024 through ModeloProposta, imports the same XML again as 16/2024 and opens the screen on
 * that unpriced process. The tests then read the grid cells, the label that counts the suggestions
 * and the stored VLR_UNT values. A suggestion is applied to one item with F7 or to all items with
 * a button, under the same rules as a typed price. The undo button clears what was applied and
 * shows the suggestions again.
 */
#include "PropostaNaTela.h"

#include "ControleTela.h"

#include <QLabel>
#include <QPushButton>

namespace {

using Col = ModeloProdutos::Coluna;

// The refusal the prompter shows when a supplier of kind Outros prices an item reserved for ME and
// EPP. Both the F7 test and the apply-all test compare against this whole text.
const QString kOutros =
    QStringLiteral("Não é permitido digitar proposta de Fornecedores do tipo Outros em itens "
                   "com Cotas Reservadas ou Exclusivas para ME e EPP.");

// The supplier priced the item process 15/2024 (item SEQ at SEQ times ten plus a half, brand
// ACME) and imported the next tender, 16/2024: the same products at the same entity. The screen
// opens on the newest, the one to price.
class SugestoesTela : public PropostaNaTela {
protected:
    void SetUp() override {
        PropostaNaTela::SetUp();
        importa("processo_item.xml");
        ModeloProposta primeira(banco.db());
        ASSERT_TRUE(primeira.abre({2024, "15/2024", "4205407", 3, kDocumento}));
        for (size_t i = 0; i < primeira.itens().size(); ++i) {
            EdicaoItem e = primeira.edicao(i);
            // The price is 10 × SEQ + 0.5, so SEQ 1 gets 10.5 and SEQ 3 gets 30.5. These are the
            // "10,5000" and "30,5000" that the suggestion column shows for rows 0 and 2.
            primeira.digitaPreco(i, e, 10.0 * primeira.itens()[i].seq + 0.5);
            e.marca = "ACME";
            primeira.grava(i, e);
        }
        // The second import swaps the process number in the XML text, so the same items arrive
        // under 16/2024 with no price.
        importa("processo_item.xml", {{"<NumProcesso>15/2024", "<NumProcesso>16/2024"}});
        abre();
        // Every test reads and writes the 16/2024 rows, so the screen must be on that process and
        // not on the priced 15/2024.
        ASSERT_EQ(tela()->proposta().cabecalho().chave.processo, "16/2024");
    }

    QString precos() const {
        // COALESCE turns a NULL price into '-', and the SEQ order gives one token per item. For
        // example, pricing only the third of six items yields "- - 30.5 - - -".
        return valor("SELECT group_concat(COALESCE(VLR_UNT, '-'), ' ') FROM (SELECT VLR_UNT FROM LIC_PRODUTO "
                     "WHERE PROCESSO = '16/2024' ORDER BY SEQ)")
            .toString();
    }
    QString rotulo() const { return controle<QLabel>("lblSugestoes")->text(); }
};

} // namespace

TEST_F(SugestoesTela, ColunaMostraSugestaoComOrigemECorAcimaDaReferencia) {
    EXPECT_EQ(produtos()->headerData(Col::Sugestao, Qt::Horizontal, Qt::DisplayRole).toString(), "Sugestão");
    // The price is shown with a comma and four decimals, followed by the brand after a middle dot.
    EXPECT_EQ(texto(0, Col::Sugestao), "10,5000 · ACME");
    EXPECT_EQ(texto(2, Col::Sugestao), "30,5000 · ACME");
    const QString dica = celula(0, Col::Sugestao).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(dica.startsWith("Processo 2024/15/2024 - PREFEITURA MUNICIPAL DE SÃO JOSÉ\nPreço de "))
        << dica.toStdString();
    EXPECT_TRUE(dica.contains("(mesmo código, mesma entidade)")) << dica.toStdString();
    // Item 1's reference value is 2,75: its suggestion is marked as a typed price would be.
    EXPECT_TRUE(dica.contains(ModeloProdutos::kDicaAcimaReferencia)) << dica.toStdString();
    const QVariant corAcima = celula(0, Col::Sugestao).data(Qt::BackgroundRole);
    // Item 3's suggestion is not above its reference, so its background must differ from item 1's.
    EXPECT_NE(corAcima, celula(2, Col::Sugestao).data(Qt::BackgroundRole));
    EXPECT_FALSE(celula(0, Col::Sugestao).flags() & Qt::ItemIsEditable);
    // All six unpriced items have a suggestion. Typing a price for item 1 below drops the count to
    // five.
    EXPECT_EQ(rotulo(), "6 itens sem preço têm sugestão");
    EXPECT_FALSE(controle<QPushButton>("btnDesfazerSugestoes")->isEnabled());
    // The colour a price typed above the reference gets.
    digita(0, Col::VlrUnt, "10,5");
    tecla(Qt::Key_Return);
    // A price of 10,5 typed and saved with Enter gets the same colour as the suggestion above the
    // reference. Once priced, the item's suggestion text goes empty.
    EXPECT_EQ(celula(0, Col::VlrUnt).data(Qt::BackgroundRole), corAcima);
    EXPECT_EQ(texto(0, Col::Sugestao), "");
    EXPECT_EQ(rotulo(), "5 itens sem preço têm sugestão");
}

TEST_F(SugestoesTela, F7UsaASugestaoDoItemPelaGravacaoEVaiAoProximo) {
    grade()->setCurrentIndex(celula(2, Col::VlrUnt));
    tecla(Qt::Key_F7);
    // F7 on row 2 stores 30.5 for the third item only, and moves the cursor to row 3.
    EXPECT_EQ(precos(), "- - 30.5 - - -");
    EXPECT_EQ(texto(2, Col::VlrUnt), "30,5000");
    EXPECT_EQ(texto(2, Col::ProdutoMarca), "ACME");
    EXPECT_EQ(texto(2, Col::Sugestao), "");
    EXPECT_EQ(linhaAtual(), 3);
    EXPECT_EQ(rotulo(), "5 itens sem preço têm sugestão");

    // The same rules as a typed price: a supplier of kind Outros cannot price the exclusive item.
    sql("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros'");
    // After the supplier is made Outros, F7 on the exclusive item in row 0 shows kOutros. It
    // stores nothing and leaves the cursor on row 0.
    grade()->setCurrentIndex(celula(0, Col::VlrUnt));
    tecla(Qt::Key_F7);
    EXPECT_EQ(prompter.texts(), QStringList{kOutros});
    EXPECT_EQ(precos(), "- - 30.5 - - -");
    EXPECT_EQ(linhaAtual(), 0);
}

TEST_F(SugestoesTela, AplicarTodasInformaAsRecusadasEDesfazerVoltaTudo) {
    sql("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros'");
    QTest::mouseClick(controle<QPushButton>("btnAplicarSugestoes"), Qt::LeftButton);
    // A single box reports four applied and two refused, and lists each refusal with its item
    // number and the same message.
    EXPECT_EQ(prompter.texts(),
              QStringList{"Sugestões aplicadas: 4.\nRecusadas pelas regras da digitação: 2.\nItem 1: " +
                          kOutros + "\nItem 2: " + kOutros});
    // Items 1 and 2 stay empty, while items 3 to 6 get 10 × SEQ + 0.5.
    EXPECT_EQ(precos(), "- - 30.5 40.5 50.5 60.5");
    EXPECT_EQ(texto(3, Col::VlrUnt), "40,5000");
    EXPECT_EQ(rotulo(), "2 itens sem preço têm sugestão");

    auto* desfazer = controle<QPushButton>("btnDesfazerSugestoes");
    ASSERT_TRUE(desfazer->isEnabled());
    QTest::mouseClick(desfazer, Qt::LeftButton);
    // Undo clears all four prices, brings back their suggestions and disables its own button.
    EXPECT_EQ(precos(), "- - - - - -");
    EXPECT_EQ(texto(3, Col::VlrUnt), "");
    EXPECT_EQ(texto(3, Col::Sugestao), "40,5000 · ACME");
    EXPECT_EQ(rotulo(), "6 itens sem preço têm sugestão");
    EXPECT_FALSE(desfazer->isEnabled());
    // Undo shows no box of its own: the apply summary is still the only one.
    EXPECT_EQ(prompter.texts().size(), 1);
}
