/*
 * Drives the proposal entry screen end to end. A test imports an item-based process (15/2024), a
 * lot-based one (16/2024) or both, then opens the window. It types into the products grid and
 * presses keys. It then compares the grid's formatted text, the LIC_PRODUTO and LICITACAO rows
 * read back with SQL, and the messages the prompter collected. In these tests grid row r is item
 * SEQ r+1, so typing in row 2 is read back with preco(3). Numbers are shown with a comma as
 * decimal separator, for example "12,5000" for 12.5.
 */
#include "PropostaNaTela.h"

#include "ControleTela.h"
#include "gui/TfrmMain.h"
#include "gui/proposta/CabecalhoLicitacao.h"
#include "gui/proposta/EditorMarca.h"
#include "gui/proposta/LegendaCotas.h"
#include "gui/proposta/ModeloLotes.h"
#include "gui/proposta/NavegadorGrade.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

using Col = ModeloProdutos::Coluna;

class TfrmLicitacoesTeste : public PropostaNaTela {
protected:
    QString exportado() const {
        // Saving an item is expected to turn this flag back to "N", so tests set it to 'S' first
        // to see the change.
        return valor("SELECT EXPORTADO FROM LICITACAO WHERE PROCESSO = '15/2024'").toString();
    }
    QVariant preco(int seq, const QString& processo = "15/2024") const {
        // A null result means no price was stored for that item. The process defaults to the item
        // process.
        return valor(QStringLiteral("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = %1 AND PROCESSO = '%2'")
                         .arg(seq)
                         .arg(processo));
    }
    // The titles of the grid's columns on display.
    static QStringList visiveis(const QTableView* grade) {
        // Titles come in model column order, so a comparison checks both which columns are shown
        // and their order.
        QStringList titulos;
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (!grade->isColumnHidden(c))
                titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
        return titulos;
    }
};

} // namespace

TEST_F(TfrmLicitacoesTeste, TelaDeUmaPropostaPorItem) {
    importaProcessoItem();
    abre();
    EXPECT_EQ(janela->windowTitle(), "Digitação de Proposta");
    EXPECT_EQ(janela->contextoAjuda(), 108);
    EXPECT_EQ(controle<QLineEdit>("edtProcesso")->text(), "15/2024");
    EXPECT_EQ(controle<QLineEdit>("edtFornecedor")->text(), "FORNECEDOR A");
    EXPECT_EQ(controle<QLineEdit>("edtDocumento")->text(), "12.345.678/0001-95");
    EXPECT_TRUE(controle<QCheckBox>("chkMaiorDesconto")->isChecked());
    EXPECT_FALSE(controle<QCheckBox>("chkMaiorDesconto")->isEnabled());
    EXPECT_FALSE(controle<QWidget>("pnlLote")->isVisible());
    EXPECT_FALSE(controle<QLabel>("lblSemPropostas")->isVisible());
    // Six items are listed. The fourth has the sequence "A", so sequences are text, not numbers.
    EXPECT_EQ(itensNaGrade()->rowCount(), 6);
    EXPECT_EQ(texto(0, Col::SeqItem), "1");
    EXPECT_EQ(texto(3, Col::SeqItem), "A");
    EXPECT_EQ(texto(0, Col::TipoCotaDescr), "Item Exclusivo");
    EXPECT_EQ(texto(0, Col::CotaProduto), "100,00%");
    EXPECT_EQ(texto(0, Col::Qtde), "10,5000");
    EXPECT_EQ(texto(0, Col::VlrRef), "2,7500");
    EXPECT_TRUE(controle<QPlainTextEdit>("memDetalhe")->toPlainText().startsWith("TIJOLO"))
        << controle<QPlainTextEdit>("memDetalhe")->toPlainText().toStdString();
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "0,00");
    EXPECT_EQ(controle<QTabWidget>("pgcProdutos")->tabText(0), "  Produtos  ");
    EXPECT_FALSE(controle<QTabWidget>("pgcProdutos")->isTabVisible(1));
    EXPECT_FALSE(controle<QPushButton>("btnImportarXML")->isVisible());
    // The window-level Insert, Delete, Post and Cancel buttons are hidden on this screen.
    for (QToolButton* escondido :
         {janela->botaoNavMain(TfrmModelo::Insert), janela->botaoNavMain(TfrmModelo::Delete),
          janela->botaoNavMain(TfrmModelo::Post), janela->botaoNavMain(TfrmModelo::Cancel)})
        EXPECT_FALSE(escondido->isVisible());
    EXPECT_EQ(controle<QPushButton>("btnInfoCotas")->text(), "Tipos de C&otas");
    EXPECT_TRUE(controle<QPushButton>("btnInfoCotas")->isEnabled());
}

TEST_F(TfrmLicitacoesTeste, PrecoEEnterGravamEVaoAoProximoItem) {
    importaProcessoItem();
    sql("UPDATE LICITACAO SET EXPORTADO = 'S'");
    abre();
    // Rows 2 and 3 have quantities 4 and 8: 12.5 × 4 gives 50, and 2.5 × 8 gives 20. The header
    // total then adds up to 70,00.
    digita(2, Col::VlrUnt, "12,5");
    tecla(Qt::Key_Return);
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_DOUBLE_EQ(preco(3).toDouble(), 12.5);
    EXPECT_EQ(exportado(), "N");
    EXPECT_EQ(texto(2, Col::VlrUnt), "12,5000");
    EXPECT_EQ(texto(2, Col::Total), "50,0000");
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "50,00");
    // Enter saves the item and moves to the next row's price, so no pending item is left.
    EXPECT_EQ(grade()->currentIndex(), celula(3, Col::VlrUnt));
    EXPECT_FALSE(produtos()->itemPendente());

    // A full stop types the decimal separator too; the cursor is already on the next price.
    teclas("2.5");
    tecla(Qt::Key_Enter);
    EXPECT_DOUBLE_EQ(preco(4).toDouble(), 2.5);
    EXPECT_EQ(texto(3, Col::Total), "20,0000");
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "70,00");
    EXPECT_EQ(linhaAtual(), 4);
}

TEST_F(TfrmLicitacoesTeste, EnterVaiAoDescontoQuandoOPrecoNaoPodeSerDigitado) {
    importaProcessoItem();
    // Item SEQ 3 (row 2) is made a discount item (type 1) with reference 10, so its price cell
    // becomes read-only.
    sql("UPDATE LIC_PRODUTO SET IP_TIPO_PROP = 1, IP_VLR_REF = 10 WHERE SEQ = 3");
    abre();
    EXPECT_FALSE(itensNaGrade()->flags(celula(2, Col::VlrUnt)) & Qt::ItemIsEditable);
    digita(1, Col::VlrUnt, "1");
    tecla(Qt::Key_Return);
    // Enter skips a price that cannot be typed and lands on the same row's discount column
    // instead.
    EXPECT_EQ(grade()->currentIndex(), celula(2, Col::PercDesc));
    // The discount derives the price from the reference value.
    teclas("10");
    tecla(Qt::Key_Return);
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_DOUBLE_EQ(preco(3).toDouble(), 9);
    EXPECT_EQ(texto(2, Col::VlrUnt), "9,0000");
}

TEST_F(TfrmLicitacoesTeste, MarcaEscolhidaDaListaEmMaiusculas) {
    importaProcessoItem();
    sql("UPDATE LICITACAO SET EXPORTADO = 'S'");
    abre();
    digita(2, Col::ProdutoMarca, "bosch");
    // The brand cell's editor completes the lowercase text to the registered uppercase brand.
    auto* editor = qobject_cast<EditorMarca*>(grade()->indexWidget(celula(2, Col::ProdutoMarca)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->currentText(), "BOSCH");
    tecla(Qt::Key_Return);
    // Up after Enter leaves the row, so its save has run before the database is read.
    tecla(Qt::Key_Up);
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_EQ(valor("SELECT MARCA FROM LIC_PRODUTO WHERE SEQ = 3").toString(), "BOSCH");
    EXPECT_EQ(exportado(), "N");
    EXPECT_EQ(texto(2, Col::ProdutoMarca), "BOSCH");

    // A brand that is not registered is not taken: the item keeps its brand.
    digita(2, Col::ProdutoMarca, "NOVA");
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Up);
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_EQ(valor("SELECT MARCA FROM LIC_PRODUTO WHERE SEQ = 3").toString(), "BOSCH");
}

TEST_F(TfrmLicitacoesTeste, CodigoGgremDigitado) {
    importaProcessoItem();
    abre();
    digita(1, Col::CodGgrem, "12345");
    tecla(Qt::Key_Return);
    // Enter on the GGREM code moves to the brand column of the same row rather than down. The grid
    // navigator's Post then saves it.
    EXPECT_EQ(grade()->currentIndex(), celula(1, Col::ProdutoMarca));
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::Post)->click();
    EXPECT_EQ(valor("SELECT COD_GGREM FROM LIC_PRODUTO WHERE SEQ = 2").toString(), "12345");
}

TEST_F(TfrmLicitacoesTeste, PrecoRecusadoFicaNaCelulaEOCursorNoItem) {
    importaProcessoItem();
    // The lot process is imported too, so vaiParaProcesso is needed to show the item process.
    importaProcessoLote();
    abre();
    vaiParaProcesso("15/2024");
    digita(2, Col::VlrUnt, "0");
    tecla(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList({kPrecoInvalido}));
    EXPECT_EQ(prompter.boxes()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(linhaAtual(), 2);
    EXPECT_EQ(texto(2, Col::VlrUnt), "0,0000");
    EXPECT_TRUE(preco(3).isNull());
    // The refused row is reported as the pending item, and Post stays enabled so it can be
    // retried.
    EXPECT_EQ(produtos()->itemPendente(), size_t(2));
    EXPECT_TRUE(controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::Post)->isEnabled());

    // Every way out of the item saves it first, and is refused the same way.
    tecla(Qt::Key_Down);
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::Last)->click();
    janela->botaoNavMain(TfrmModelo::First)->click();
    janela->btnClose()->click();
    // Five messages: the first Enter, then Down, the grid's Last, the window's First and Close,
    // each of which first tries to save the item.
    EXPECT_EQ(prompter.texts(), QStringList(5, kPrecoInvalido));
    EXPECT_EQ(linhaAtual(), 2);
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "15/2024");
    EXPECT_TRUE(janela->isVisible());

    // A number that cannot be read stays as typed, refused with the reader's message.
    digita(2, Col::VlrUnt, "1,2,3");
    tecla(Qt::Key_Return);
    // A text that cannot be parsed is kept as typed, and the parser's own message is shown.
    EXPECT_EQ(prompter.texts().back(), "'1,2,3' não é um número válido: use 1.234,56 ou 1234.56.");
    EXPECT_EQ(texto(2, Col::VlrUnt), "1,2,3");

    // Correcting it saves and lets the cursor go on.
    digita(2, Col::VlrUnt, "3");
    tecla(Qt::Key_Return);
    // Six boxes in all: the five refusals and the parse message. The corrected value adds none.
    EXPECT_EQ(prompter.boxes().size(), 6u);
    EXPECT_DOUBLE_EQ(preco(3).toDouble(), 3);
    EXPECT_EQ(linhaAtual(), 3);
}

TEST_F(TfrmLicitacoesTeste, CancelarDesfazODigitado) {
    importaProcessoItem();
    abre();
    digita(2, Col::VlrUnt, "-1");
    tecla(Qt::Key_Return);
    ASSERT_EQ(prompter.texts(), QStringList({kPrecoInvalido}));
    // Cancel throws away the typed value, leaving the price empty, and clears the pending item so
    // Down can move on.
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::Cancel)->click();
    EXPECT_FALSE(produtos()->itemPendente());
    EXPECT_EQ(texto(2, Col::VlrUnt), "");
    tecla(Qt::Key_Down);
    EXPECT_EQ(linhaAtual(), 3);
}

TEST_F(TfrmLicitacoesTeste, FornecedorOutrosNaoDigitaItemExclusivo) {
    importaProcessoItem();
    // Every supplier becomes type Outros, which may not offer on item 1, an exclusive item.
    sql("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros'");
    abre();
    // Item 1 is offered as a discount: the discount is typed and the price derived.
    digita(0, Col::PercDesc, "10");
    tecla(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(),
              QStringList({"Não é permitido digitar proposta de Fornecedores do tipo Outros em itens "
                           "com Cotas Reservadas ou Exclusivas para ME e EPP."}));
    EXPECT_EQ(linhaAtual(), 0);
    // The typed discount and the derived price (2,75 less 10% is 2,4750) stay on screen, but
    // nothing is stored and the cursor stays on row 0.
    EXPECT_EQ(texto(0, Col::PercDesc), "10,00");
    EXPECT_EQ(texto(0, Col::VlrUnt), "2,4750");
    EXPECT_TRUE(preco(1).isNull());
}

TEST_F(TfrmLicitacoesTeste, PrecoAcimaDaReferenciaDestacado) {
    importaProcessoItem();
    abre();
    digita(1, Col::VlrUnt, "2");
    tecla(Qt::Key_Return);
    // A price above the item's reference gets a tooltip and a different background from an
    // ordinary price.
    EXPECT_EQ(celula(1, Col::VlrUnt).data(Qt::ToolTipRole).toString(), "Valor acima do valor de referência");
    EXPECT_NE(celula(1, Col::VlrUnt).data(Qt::BackgroundRole),
              celula(2, Col::VlrUnt).data(Qt::BackgroundRole));
    EXPECT_TRUE(celula(2, Col::VlrUnt).data(Qt::ToolTipRole).isNull());
}

TEST_F(TfrmLicitacoesTeste, CoresDasCelulasPorTipoDeProposta) {
    importaProcessoItem();
    abre();
    // Colours are compared between cells rather than against fixed values: the brand cell is
    // editable and the description is read-only.
    const QVariant branco = celula(1, Col::ProdutoMarca).data(Qt::BackgroundRole);
    const QVariant cinza = celula(1, Col::DescProduto).data(Qt::BackgroundRole);
    EXPECT_NE(branco, cinza);
    // Item 1 is offered as a discount (1): grey price, white discount; the others the reverse.
    EXPECT_EQ(celula(0, Col::VlrUnt).data(Qt::BackgroundRole), cinza);
    EXPECT_EQ(celula(0, Col::PercDesc).data(Qt::BackgroundRole), branco);
    EXPECT_EQ(celula(2, Col::VlrUnt).data(Qt::BackgroundRole), branco);
    EXPECT_EQ(celula(2, Col::PercDesc).data(Qt::BackgroundRole), cinza);
    EXPECT_EQ(celula(2, Col::CodGgrem).data(Qt::BackgroundRole), branco);
}

TEST_F(TfrmLicitacoesTeste, CelulasSomenteLeituraNaoAceitamDigitacao) {
    importaProcessoItem();
    abre();
    // Typing "9" in each read-only column opens no editor and leaves the text unchanged. The name
    // after << tells which column failed.
    for (Col coluna : {Col::SeqItem, Col::DescProduto, Col::Qtde, Col::Total, Col::VlrRef}) {
        const QString antes = texto(1, coluna);
        digita(1, coluna, "9");
        EXPECT_FALSE(grade()->editando()) << coluna;
        EXPECT_EQ(texto(1, coluna), antes) << coluna;
    }
    // Item 1 is offered as a discount: its price is derived, never typed.
    digita(0, Col::VlrUnt, "9");
    EXPECT_FALSE(grade()->editando());
    EXPECT_FALSE(produtos()->itemPendente());
    // The lots grid cannot be edited at all.
    EXPECT_EQ(controle<GradeProposta>("grdLotes")->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(TfrmLicitacoesTeste, NenhumaLinhaEInserida) {
    importaProcessoItem();
    abre();
    // From the last item, Down, Insert and Ctrl+Insert add no row, and the model itself refuses
    // insertRows.
    grade()->setCurrentIndex(celula(5, Col::VlrUnt));
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Insert);
    QTest::keyClick(grade(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(itensNaGrade()->rowCount(), 6);
    EXPECT_EQ(linhaAtual(), 5);
    EXPECT_FALSE(produtos()->insertRows(6, 1));
    // Enter on the last item's price saves it where it is.
    teclas("1");
    tecla(Qt::Key_Return);
    EXPECT_EQ(itensNaGrade()->rowCount(), 6);
    EXPECT_EQ(linhaAtual(), 5);
    EXPECT_DOUBLE_EQ(preco(6).toDouble(), 1);
}

TEST_F(TfrmLicitacoesTeste, ColunasConformeAProposta) {
    importaProcessoItem();
    importaProcessoLote();
    // The columns shown when LIC_S_DIFER, LIC_MAIOR_DESCONTO and ENVIAR_VLRREF are all off and
    // LIC_TP_OBJ is 1. A NULL counts as off, as in the second case.
    const QStringList fixas = {"Seq.",          "Produto", "Und. Medida", "Qtde.",
                               "Vlr. Unitário", "Total",   "Sugestão",    "Marca"};
    struct Caso {
        QString licitacao; // columns of LICITACAO
        QStringList produtos;
        QStringList lotes;
    };
    // Each case turns on some options. LIC_S_DIFER adds the quota columns, ENVIAR_VLRREF adds the
    // reference columns, and LIC_TP_OBJ 6 adds the GGREM code. In a lot process, proposal type and
    // discount move from the products grid to the lots grid.
    const QList<Caso> casos = {
        {"TIPO_LIC = 'ITEM', LIC_S_DIFER = 0, LIC_MAIOR_DESCONTO = 0, ENVIAR_VLRREF = 0, LIC_TP_OBJ = 1",
         fixas,
         {}},
        {"TIPO_LIC = 'ITEM', LIC_S_DIFER = 1, LIC_MAIOR_DESCONTO = NULL, ENVIAR_VLRREF = NULL, LIC_TP_OBJ = "
         "NULL",
         {"Seq.", "Produto", "Und. Medida", "Tipo da Cota", "Cota", "Qtde.", "Vlr. Unitário", "Total",
          "Sugestão", "Marca"},
         {}},
        {"TIPO_LIC = 'ITEM', LIC_S_DIFER = 0, LIC_MAIOR_DESCONTO = 1, ENVIAR_VLRREF = 0, LIC_TP_OBJ = 1",
         {"Seq.", "Produto", "Und. Medida", "Qtde.", "Tipo Prop.", "Vlr. Unitário", "% Desconto", "Total",
          "Sugestão", "Vlr. Referência", "Ref. Total", "Marca"},
         {}},
        {"TIPO_LIC = 'ITEM', LIC_S_DIFER = 0, LIC_MAIOR_DESCONTO = 0, ENVIAR_VLRREF = 1, LIC_TP_OBJ = 6",
         {"Seq.", "Produto", "Und. Medida", "Qtde.", "Vlr. Unitário", "Total", "Sugestão", "Vlr. Referência",
          "Ref. Total", "Cód. GGREM", "Marca"},
         {}},
        {"TIPO_LIC = 'LOTE', LIC_S_DIFER = 1, LIC_MAIOR_DESCONTO = 1, ENVIAR_VLRREF = 0, LIC_TP_OBJ = 1",
         {"Seq.", "Produto", "Und. Medida", "Tipo da Cota", "Cota", "Qtde.", "Vlr. Unitário", "Total",
          "Sugestão", "Vlr. Referência", "Ref. Total", "Marca"},
         {"Nº do Lote", "Descrição", "Total Lote", "Tipo Prop.", "Vlr. Referência", "% Desconto", "Tipo Cota",
          "Vlr Readequar"}},
        {"TIPO_LIC = 'LOTE', LIC_S_DIFER = 0, LIC_MAIOR_DESCONTO = 0, ENVIAR_VLRREF = 1, LIC_TP_OBJ = 1",
         {"Seq.", "Produto", "Und. Medida", "Qtde.", "Vlr. Unitário", "Total", "Sugestão", "Vlr. Referência",
          "Ref. Total", "Marca"},
         {"Nº do Lote", "Descrição", "Total Lote", "Vlr. Referência", "Vlr Readequar"}},
        {"TIPO_LIC = 'LOTE', LIC_S_DIFER = 0, LIC_MAIOR_DESCONTO = 0, ENVIAR_VLRREF = 0, LIC_TP_OBJ = 1",
         fixas,
         {"Nº do Lote", "Descrição", "Total Lote", "Vlr Readequar"}},
    };
    for (const Caso& caso : casos) {
        // Only the lot process is rewritten. abre reopens on it because the newest process is
        // shown first.
        sql("UPDATE LICITACAO SET " + caso.licitacao + " WHERE PROCESSO = '16/2024'");
        abre();
        EXPECT_EQ(visiveis(grade()), caso.produtos) << caso.licitacao.toStdString();
        if (!caso.lotes.isEmpty()) {
            EXPECT_EQ(visiveis(controle<GradeProposta>("grdLotes")), caso.lotes)
                << caso.licitacao.toStdString();
        }
        // The lot panel shows exactly for the LOTE cases, the ones that list lot columns.
        EXPECT_EQ(controle<QWidget>("pnlLote")->isVisible(), !caso.lotes.isEmpty())
            << caso.licitacao.toStdString();
    }
}

TEST_F(TfrmLicitacoesTeste, PropostaPorLoteMostraOsItensDoLote) {
    importaProcessoItem();
    importaProcessoLote();
    abre();
    // Newest process first: the lot process.
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "16/2024");
    EXPECT_TRUE(controle<QWidget>("pnlLote")->isVisible());
    EXPECT_TRUE(controle<QPushButton>("btnImportarXML")->isVisible());
    EXPECT_TRUE(controle<QPushButton>("btnImportarXML")->isEnabled());
    ModeloLotes* lotes = janela->lotes();
    ASSERT_GE(lotes->rowCount(), 2);
    EXPECT_EQ(lotes->index(0, ModeloLotes::DescLote).data().toString(), "LOTE UM");
    EXPECT_EQ(janela->loteAtual(), 0);
    QStringList itens;
    for (int l = 0; l < itensNaGrade()->rowCount(); ++l)
        itens << texto(l, Col::DescProduto);
    // Both parts of lot 1 in the file make one lot.
    EXPECT_EQ(itens, QStringList({"PRODUTO 1", "PRODUTO 2", "PRODUTO 3"}));

    // Pricing every item of the lot gives the lot its total and the proposal its total.
    digita(0, Col::VlrUnt, "10");
    tecla(Qt::Key_Return);
    // While any item of the lot has no price, the lot total is blank and the proposal total stays
    // 0,00.
    EXPECT_EQ(lotes->index(0, ModeloLotes::TotalLote).data().toString(), "");
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "0,00");
    teclas("2");
    tecla(Qt::Key_Return);
    teclas("1");
    tecla(Qt::Key_Return);
    EXPECT_TRUE(prompter.boxes().empty());
    // Prices of 10, 2 and 1 on the three items give 47,50 for both the lot and the proposal.
    EXPECT_EQ(lotes->index(0, ModeloLotes::TotalLote).data().toString(), "47,50");
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "47,50");

    // Another lot: its items only.
    const int ultimo = lotes->rowCount() - 1;
    controle<GradeProposta>("grdLotes")->setCurrentIndex(lotes->index(ultimo, 0));
    EXPECT_EQ(janela->loteAtual(), ultimo);
    ASSERT_EQ(itensNaGrade()->rowCount(), 1);
    EXPECT_EQ(texto(0, Col::DescProduto), "PRODUTO 4");

    // The item process: no lot panel, every item.
    janela->botaoNavMain(TfrmModelo::Next)->click();
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "15/2024");
    EXPECT_FALSE(controle<QWidget>("pnlLote")->isVisible());
    EXPECT_FALSE(controle<QPushButton>("btnImportarXML")->isVisible());
    EXPECT_EQ(itensNaGrade()->rowCount(), 6);
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "0,00");
    janela->botaoNavMain(TfrmModelo::Prior)->click();
    EXPECT_TRUE(controle<QWidget>("pnlLote")->isVisible());
    EXPECT_EQ(itensNaGrade()->rowCount(), 3);
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "47,50");
}

TEST_F(TfrmLicitacoesTeste, LoteNaoMudaComItemRecusado) {
    importaProcessoLote();
    abre();
    digita(0, Col::VlrUnt, "0");
    // Changing lot first tries to save the typed zero price. The refusal keeps lot 0 and the typed
    // text.
    controle<GradeProposta>("grdLotes")->setCurrentIndex(janela->lotes()->index(1, 0));
    EXPECT_EQ(prompter.texts(), QStringList({kPrecoInvalido}));
    EXPECT_EQ(janela->loteAtual(), 0);
    EXPECT_EQ(texto(0, Col::VlrUnt), "0,0000");
}

TEST_F(TfrmLicitacoesTeste, CtrlFProcuraItemPeloNumeroOuProduto) {
    importaProcessoItem();
    importaProcessoLote();
    abre();
    vaiParaProcesso("15/2024");
    // The queued reply answers the search dialog that Ctrl+F opens. The text matches the product
    // description in any case.
    respondeDialogo("produto 5");
    QTest::keyClick(grade(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(linhaAtual(), 4);
    // The same search also matches an item's sequence: "A" finds row 3 and "2" finds row 1.
    EXPECT_TRUE(janela->procuraProduto("A"));
    EXPECT_EQ(linhaAtual(), 3);
    respondeDialogo("2");
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::SearchDialog)->click();
    EXPECT_EQ(linhaAtual(), 1);
    respondeDialogo("NADA DISSO");
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::SearchDialog)->click();
    // When nothing matches, a message is shown and the current row stays put.
    EXPECT_EQ(prompter.texts(), QStringList({"Nenhum item encontrado."}));
    EXPECT_EQ(linhaAtual(), 1);

    // In a lot process the search crosses lots.
    vaiParaProcesso("16/2024");
    // In a lot process a match in another lot switches to that lot before selecting the item.
    EXPECT_TRUE(janela->procuraProduto("PRODUTO 4"));
    EXPECT_EQ(janela->loteAtual(), janela->lotes()->rowCount() - 1);
    EXPECT_EQ(texto(linhaAtual(), Col::DescProduto), "PRODUTO 4");
}

TEST_F(TfrmLicitacoesTeste, FiltroDeItens) {
    importaProcessoItem();
    abre();
    janela->filtraProdutos("produto");
    // Five of the six items match "produto". An empty filter shows them all again.
    EXPECT_EQ(itensNaGrade()->rowCount(), 5);
    janela->filtraProdutos("");
    EXPECT_EQ(itensNaGrade()->rowCount(), 6);
}

TEST_F(TfrmLicitacoesTeste, ProcuraPropostaPorProcessoEntidadeOuFornecedor) {
    importaProcessoItem();
    importaProcessoLote();
    abre();
    EXPECT_EQ(janela->qryLicitacao()->quantidade(), 2);
    respondeDialogo("15/2024");
    janela->botaoNavMain(TfrmModelo::SearchDialog)->click();
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "15/2024");
    // Proposals are found by process, by entity name ("camara" finds 16/2024) or by supplier name,
    // in any case.
    EXPECT_TRUE(janela->procuraProposta("camara"));
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "16/2024");
    EXPECT_TRUE(janela->procuraProposta("fornecedor a"));
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "15/2024");
    EXPECT_FALSE(janela->procuraProposta("OUTRA"));

    respondeDialogo("PREFEITURA");
    janela->botaoNavMain(TfrmModelo::FilterDialog)->click();
    EXPECT_EQ(janela->qryLicitacao()->quantidade(), 1);
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "15/2024");
    EXPECT_TRUE(prompter.boxes().empty());
    // A filter that finds nothing is not an empty database: no import is suggested.
    janela->qryLicitacao()->filtra("NADA");
    EXPECT_EQ(janela->qryLicitacao()->quantidade(), 0);
    EXPECT_FALSE(controle<QLabel>("lblSemPropostas")->isVisible());
}

TEST_F(TfrmLicitacoesTeste, LegendaDasCotasApareceESome) {
    importaProcessoItem();
    abre();
    LegendaCotas* legenda = controle<LegendaCotas>("pnlLegenda");
    // Hidden, the legend sits at or below the window's bottom edge. Each click starts a slide, so
    // the test waits for it to end.
    EXPECT_GE(legenda->y(), janela->height());
    controle<QPushButton>("btnInfoCotas")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !legenda->deslizando(); }));
    EXPECT_TRUE(legenda->mostrada());
    // When shown, the legend sits above the button and lines up with the button's left edge.
    EXPECT_LT(legenda->geometry().bottom(),
              controle<QPushButton>("btnInfoCotas")->mapTo(janela.get(), QPoint(0, 0)).y());
    EXPECT_EQ(legenda->x(), controle<QPushButton>("btnInfoCotas")->mapTo(janela.get(), QPoint(0, 0)).x());
    EXPECT_GE(legenda->width(), 410);
    EXPECT_GE(legenda->height(), 73);
    controle<QPushButton>("btnInfoCotas")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !legenda->deslizando(); }));
    EXPECT_FALSE(legenda->mostrada());
    EXPECT_GE(legenda->y(), janela->height());
}

TEST_F(TfrmLicitacoesTeste, SemPropostasNadaParaDigitar) {
    abre();
    // The screen says what to do first, naming the menu entries as the main window has them.
    EXPECT_TRUE(controle<QLabel>("lblSemPropostas")->isVisible());
    TfrmMain frmMain{ConfiguracaoAtualizacao{}, banco.db(), prompter};
    for (const QAction* entrada : {ControleTela<QAction>(&frmMain, "ImportarProcesso1"),
                                   ControleTela<QAction>(&frmMain, "RestaurarProposta1")}) {
        // The expected path is built from the main window's own action texts, with the & mnemonic
        // removed, so the hint must follow any renaming of those menu entries.
        const QString caminho = QStringLiteral("Movimento ▸ ") + QString(entrada->text()).remove(u'&');
        EXPECT_TRUE(controle<QLabel>("lblSemPropostas")->text().contains(caminho)) << caminho.toStdString();
    }
    EXPECT_TRUE(controle<QLabel>("lblSemPropostas")->text().contains("Cadastros ▸ Fornecedores"));
    EXPECT_EQ(itensNaGrade()->rowCount(), 0);
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "0,00");
    EXPECT_FALSE(controle<QWidget>("pnlLote")->isVisible());
    // Insert adds nothing when there is no proposal.
    tecla(Qt::Key_Insert);
    EXPECT_EQ(itensNaGrade()->rowCount(), 0);
}

TEST_F(TfrmLicitacoesTeste, FecharGravaOItemDigitado) {
    importaProcessoItem();
    abre();
    digita(2, Col::VlrUnt, "7");
    // Ownership leaves the fixture because closing deletes the window. The QPointer becomes null
    // once the deletion has happened.
    QPointer<TfrmLicitacoes> aberta = janela.release();
    aberta->btnClose()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return aberta.isNull(); }));
    // Closing saved the price that was typed but never confirmed.
    EXPECT_DOUBLE_EQ(preco(3).toDouble(), 7);
}

TEST_F(TfrmLicitacoesTeste, MenuPropostaAbreUmaTela) {
    TfrmMain frmMain{ConfiguracaoAtualizacao{}, banco.db(), prompter};
    ControleTela<QAction>(&frmMain, "Proposta1")->trigger();
    // Triggering the menu twice still gives a single subwindow.
    ControleTela<QAction>(&frmMain, "Proposta1")->trigger();
    ASSERT_EQ(frmMain.area()->subWindowList().size(), 1);
    auto* tela = qobject_cast<TfrmLicitacoes*>(frmMain.area()->subWindowList()[0]->widget());
    ASSERT_NE(tela, nullptr);
    // The subwindows are deleted here, before frmMain goes out of scope.
    for (QMdiSubWindow* filha : frmMain.area()->subWindowList())
        delete filha;
}

TEST_F(TfrmLicitacoesTeste, TodoControleTemDicaNaBarraDeStatus) {
    importaProcessoLote();
    abre();
    QList<QWidget*> controles;
    // Every visible button, item view (headers excluded), line edit and plain text editor must
    // have a status tip. The object name in the output tells which one lacks it.
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        controles << b;
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>())
        if (!qobject_cast<QHeaderView*>(v))
            controles << v;
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        controles << e;
    for (QPlainTextEdit* m : janela->findChildren<QPlainTextEdit*>())
        controles << m;
    for (QWidget* controle : controles) {
        if (controle->isVisible()) {
            EXPECT_FALSE(controle->statusTip().isEmpty())
                << controle->metaObject()->className() << " " << controle->objectName().toStdString();
        }
    }
}

// A saved price repaints its item's values, total and suggestion (a priced item has none) and its
// lot's total and discount, nothing else of the grids.
TEST_F(TfrmLicitacoesTeste, GravarRepintaSoAsCelulasQueMudam) {
    importaProcessoLote();
    abre();
    QSet<std::pair<int, int>> itens, lotes;
    // Returns a slot that captures the given set by reference and records every cell in each
    // changed range as a (row, column) pair.
    auto anota = [](QSet<std::pair<int, int>>& celulas) {
        return [&celulas](const QModelIndex& de, const QModelIndex& ate) {
            for (int l = de.row(); l <= ate.row(); ++l)
                for (int c = de.column(); c <= ate.column(); ++c)
                    celulas.insert({l, c});
        };
    };
    QObject::connect(itensNaGrade(), &QAbstractItemModel::dataChanged, anota(itens));
    QObject::connect(janela->lotes(), &QAbstractItemModel::dataChanged, anota(lotes));
    digita(1, Col::VlrUnt, "10");
    tecla(Qt::Key_Return);
    ASSERT_EQ(preco(2, "16/2024").toDouble(), 10);
    const QSet<std::pair<int, int>> valores = {{1, Col::VlrUnt},   {1, Col::PercDesc},
                                               {1, Col::Total},    {1, Col::Sugestao},
                                               {1, Col::CodGgrem}, {1, Col::ProdutoMarca}};
    // Only row 1's value, discount, total, suggestion, GGREM and brand cells are reported, plus
    // row 0's lot total and discount.
    EXPECT_EQ(itens, valores);
    EXPECT_EQ(lotes, (QSet<std::pair<int, int>>{{0, ModeloLotes::TotalLote}, {0, ModeloLotes::PercDesc}}));
}
