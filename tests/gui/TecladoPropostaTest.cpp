#include "PropostaNaTela.h"

#include "gui/proposta/LegendaCotas.h"
#include "gui/proposta/ModeloLotes.h"
#include "gui/proposta/NavegadorGrade.h"

#include <QPushButton>
#include <QToolButton>

// The proposal screen from the keyboard alone.

namespace {

using Col = ModeloProdutos::Coluna;

class TecladoProposta : public PropostaNaTela {
protected:
    void SetUp() override {
        PropostaNaTela::SetUp();
        abreOsDoisProcessos();
        ASSERT_EQ(janela->proposta().cabecalho().chave.processo, "16/2024");
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
    QVariant preco(int seq) const {
        return valor(QStringLiteral("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = %1 AND PROCESSO = '16/2024'")
                         .arg(seq));
    }
};

} // namespace

TEST_F(TecladoProposta, F6VaiDosItensAosLotesEVolta) {
    EXPECT_TRUE(controle<GradeProposta>("grdLotes")->statusTip().contains("F6 vai aos itens"));
    EXPECT_TRUE(grade()->statusTip().contains("F6 vai aos lotes"));
    ASSERT_EQ(foco(), grade());
    tecla(Qt::Key_F6);
    EXPECT_EQ(foco(), controle<GradeProposta>("grdLotes"));
    // The lot is chosen with the arrows, and F6 goes back to its items.
    tecla(Qt::Key_Down);
    EXPECT_EQ(janela->loteAtual(), 1);
    tecla(Qt::Key_F6);
    EXPECT_EQ(foco(), grade());
    EXPECT_EQ(texto(linhaAtual(), Col::DescProduto), "PRODUTO 4");
    // From an open editor too: what was typed stays with its item.
    digita(0, Col::VlrUnt, "5");
    tecla(Qt::Key_F6);
    EXPECT_EQ(foco(), controle<GradeProposta>("grdLotes"));
    EXPECT_EQ(texto(0, Col::VlrUnt), "5,0000");

    // An item process has no lots: F6 stays on the items, and the hint does not offer it.
    tecla(Qt::Key_F6);
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::Post)->click();
    vaiParaProcesso("15/2024");
    EXPECT_FALSE(grade()->statusTip().contains("F6"));
    grade()->setFocus();
    tecla(Qt::Key_F6);
    EXPECT_EQ(foco(), grade());
}

TEST_F(TecladoProposta, EscDesfazOItemDigitado) {
    EXPECT_TRUE(grade()->statusTip().contains("Esc desfaz"));
    // In the open editor.
    digita(0, Col::VlrUnt, "12");
    ASSERT_TRUE(grade()->editando());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(grade()->editando());
    EXPECT_FALSE(produtos()->itemPendente());
    EXPECT_EQ(texto(0, Col::VlrUnt), "");

    // On another cell of the row (Tab took the price there), with no editor open: the whole row
    // goes back to what is stored.
    digita(0, Col::VlrUnt, "12");
    tecla(Qt::Key_Tab);
    ASSERT_EQ(produtos()->itemPendente(), size_t(0));
    ASSERT_FALSE(grade()->editando());
    EXPECT_EQ(texto(0, Col::VlrUnt), "12,0000");
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(produtos()->itemPendente());
    EXPECT_EQ(texto(0, Col::VlrUnt), "");

    // In the brand's editor, with the price typed before it.
    digita(0, Col::VlrUnt, "12");
    tecla(Qt::Key_Tab);
    digita(0, Col::ProdutoMarca, "a");
    ASSERT_TRUE(grade()->editando());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(grade()->editando());
    EXPECT_FALSE(produtos()->itemPendente());
    EXPECT_EQ(texto(0, Col::VlrUnt), "");
    EXPECT_EQ(texto(0, Col::ProdutoMarca), "");
    EXPECT_TRUE(preco(1).isNull());

    // A refused value too, and the cursor is free again.
    digita(0, Col::VlrUnt, "0");
    tecla(Qt::Key_Return);
    ASSERT_EQ(prompter.texts(), QStringList({kPrecoInvalido}));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(produtos()->itemPendente());
    tecla(Qt::Key_Down);
    EXPECT_EQ(linhaAtual(), 1);
    EXPECT_EQ(prompter.boxes().size(), 1u);
}

TEST_F(TecladoProposta, ValorRecusadoDeixaOFocoNaCelulaMesmoClicandoOutroLote) {
    digita(0, Col::VlrUnt, "0");
    const QRect outroLote = controle<GradeProposta>("grdLotes")->visualRect(janela->lotes()->index(1, 0));
    QTest::mouseClick(controle<GradeProposta>("grdLotes")->viewport(), Qt::LeftButton, {},
                      outroLote.center());
    EXPECT_EQ(prompter.texts(), QStringList({kPrecoInvalido}));
    EXPECT_EQ(janela->loteAtual(), 0);
    EXPECT_EQ(foco(), grade());
    EXPECT_EQ(grade()->currentIndex(), celula(0, Col::VlrUnt));
    // Typing again goes straight into the refused cell.
    teclas("4");
    tecla(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(preco(1).toDouble(), 4);
}

TEST_F(TecladoProposta, EnterApertaOBotaoComOFoco) {
    // The window navigator's "next".
    QToolButton* proximo = janela->botaoNavMain(TfrmModelo::Next);
    proximo->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(foco(), proximo);
    tecla(Qt::Key_Return);
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "15/2024");

    // A button of the bottom bar.
    controle<QPushButton>("btnInfoCotas")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(foco(), controle<QPushButton>("btnInfoCotas"));
    tecla(Qt::Key_Enter);
    EXPECT_TRUE(controle<LegendaCotas>("pnlLegenda")->deslizando() ||
                controle<LegendaCotas>("pnlLegenda")->mostrada());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !controle<LegendaCotas>("pnlLegenda")->deslizando(); }));
    EXPECT_TRUE(controle<LegendaCotas>("pnlLegenda")->mostrada());
}
