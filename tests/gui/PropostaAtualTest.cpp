#include "PropostaNaTela.h"

#include "ControleTela.h"
#include "gui/CaixaCaminho.h"
#include "gui/TfrmImportaXML.h"
#include "gui/TfrmMain.h"
#include "gui/proposta/CabecalhoLicitacao.h"
#include "gui/proposta/ModeloLotes.h"
#include "gui/proposta/NavegadorGrade.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

// What the screen shows and checks is what the database holds now, whatever changed it while the
// screen was open: the supplier register, an import, a restore.

namespace {

using Col = ModeloProdutos::Coluna;
const QString kOutros =
    QStringLiteral("Não é permitido digitar proposta de Fornecedores do tipo Outros em itens "
                   "com Cotas Reservadas ou Exclusivas para ME e EPP.");

class PropostaAtual : public PropostaNaTela {
protected:
    void TearDown() override {
        for (QMdiSubWindow* filha : frmMain.area()->subWindowList())
            delete filha;
        PropostaNaTela::TearDown();
    }

    // The main window on screen with the proposal screen open in it, as the user has them.
    void abreNoQuadro() {
        frmMain.show();
        frmMain.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
        ControleTela<QAction>(&frmMain, "Proposta1")->trigger();
        telaNoQuadro = qobject_cast<TfrmLicitacoes*>(frmMain.area()->activeSubWindow()->widget());
        ASSERT_NE(telaNoQuadro, nullptr);
    }
    // Back to the proposal screen from another child window.
    void ativaTela() {
        frmMain.area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela()->parentWidget()));
        ASSERT_EQ(frmMain.area()->activeSubWindow()->widget(), tela());
    }
    // The process import window, run as the user does: the file, the supplier, the button.
    void importaPelaJanela(const QString& arquivo, std::initializer_list<bool> respostas) {
        ControleTela<QAction>(&frmMain, "ImportarProcesso1")->trigger();
        auto* janela = qobject_cast<TfrmImportaXML*>(frmMain.area()->activeSubWindow()->widget());
        ASSERT_NE(janela, nullptr);
        ControleTela<CaixaCaminho>(janela, "edtArquivoXml")->setText(arquivo);
        ControleTela<QComboBox>(janela, "cbFornecedor")->setCurrentText(QStringLiteral("FORNECEDOR A"));
        prompter.answer(respostas);
        ControleTela<QPushButton>(janela, "btnImportarXML")->click();
        ASSERT_EQ(prompter.texts().back(), "Importação realizada com sucesso!");
    }
    QVariant preco(int seq, const QString& processo) const {
        return valor(QStringLiteral("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = %1 AND PROCESSO = '%2'")
                         .arg(seq)
                         .arg(processo));
    }

    TfrmMain frmMain{ConfiguracaoAtualizacao{}, banco.db(), prompter};
};

} // namespace

TEST_F(PropostaAtual, FornecedorMudadoNoCadastroValeNaGravacaoSeguinte) {
    importaProcessoItem();
    abre();
    EXPECT_EQ(controle<QLineEdit>("edtTipoFornecedor")->text(), "ME");
    // The register turns the supplier into "Outros" while the screen is open.
    sql("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros'");
    // Item 1 is exclusive to small enterprises, offered as a discount.
    digita(0, Col::PercDesc, "10");
    tecla(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList({kOutros}));
    EXPECT_TRUE(preco(1, "15/2024").isNull());
    EXPECT_EQ(linhaAtual(), 0);
    EXPECT_EQ(controle<QLineEdit>("edtTipoFornecedor")->text(), "Outros") << "the header says why";

    // Back to ME in the register: the same typed item now saves.
    sql("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'ME'");
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::Post)->click();
    EXPECT_EQ(prompter.boxes().size(), 1u);
    EXPECT_DOUBLE_EQ(preco(1, "15/2024").toDouble(), 2.475);
}

TEST_F(PropostaAtual, VoltarATelaMostraOFornecedorEAsPropostasDoBanco) {
    importaProcessoItem();
    abreNoQuadro();
    ASSERT_EQ(tela()->qryLicitacao()->quantidade(), 1);
    EXPECT_EQ(controle<QLineEdit>("edtTipoFornecedor")->text(), "ME");
    // Another child window is used meanwhile, and the database changes under the screen.
    ControleTela<QAction>(&frmMain, "Marcas1")->trigger();
    ASSERT_NE(frmMain.area()->activeSubWindow()->widget(), tela());
    importaProcessoLote();
    sql("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'EPP', NOME = 'FORNECEDOR A LTDA'");
    EXPECT_EQ(tela()->qryLicitacao()->quantidade(), 1);

    ativaTela();
    EXPECT_EQ(controle<QLineEdit>("edtTipoFornecedor")->text(), "EPP");
    EXPECT_EQ(controle<QLineEdit>("edtFornecedor")->text(), "FORNECEDOR A LTDA");
    EXPECT_EQ(tela()->qryLicitacao()->quantidade(), 2);
    // The proposal on display stays, the newer one listed before it.
    EXPECT_EQ(tela()->proposta().cabecalho().chave.processo, "15/2024");
    EXPECT_EQ(tela()->qryLicitacao()->posicao(), 1);
    EXPECT_TRUE(tela()->botaoNavMain(TfrmModelo::Prior)->isEnabled());
}

TEST_F(PropostaAtual, ProcessoImportadoComATelaAbertaApareceNoNavegador) {
    abreNoQuadro();
    EXPECT_TRUE(controle<QLabel>("lblSemPropostas")->isVisible());
    const QString lote = copia("processo_lote.xml", kTrocasLote);
    importaPelaJanela(lote, {false});
    EXPECT_FALSE(controle<QLabel>("lblSemPropostas")->isVisible());
    ASSERT_EQ(tela()->qryLicitacao()->quantidade(), 1);
    ASSERT_TRUE(tela()->proposta().aberta());
    EXPECT_EQ(tela()->proposta().cabecalho().chave.processo, "16/2024");
    ASSERT_GE(tela()->lotes()->rowCount(), 2);

    // On the second lot, a price typed and not saved yet: importing the same process again
    // (replacing it) keeps the screen on its proposal and lot, and what was typed.
    ativaTela();
    controle<GradeProposta>("grdLotes")->setCurrentIndex(tela()->lotes()->index(1, 0));
    digita(0, Col::VlrUnt, "9");
    grade()->confirmaEditor();
    ASSERT_TRUE(produtos()->itemPendente());
    importaPelaJanela(lote, {false, true});
    EXPECT_EQ(tela()->loteAtual(), 1);
    EXPECT_EQ(texto(0, Col::VlrUnt), "9,0000");
    // Saved, it is refused: the rows it was typed over were replaced, and the new ones were never
    // read. Dropped, the screen shows the proposal as now stored.
    ativaTela();
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::Post)->click();
    EXPECT_EQ(prompter.texts().back(), ModeloProposta::kPropostaSubstituida);
    EXPECT_TRUE(preco(4, "16/2024").isNull());
    controle<NavegadorGrade>("navProdutos")->botao(NavegadorGrade::Cancel)->click();
    importaPelaJanela(lote, {false, true});
    EXPECT_TRUE(preco(4, "16/2024").isNull());
    EXPECT_EQ(texto(0, Col::VlrUnt), "");
    EXPECT_EQ(tela()->loteAtual(), 1);

    // Another process: listed, the screen staying where it was.
    importaPelaJanela(copia("processo_item.xml"), {false});
    EXPECT_EQ(tela()->qryLicitacao()->quantidade(), 2);
    EXPECT_EQ(tela()->proposta().cabecalho().chave.processo, "16/2024");
    EXPECT_EQ(tela()->loteAtual(), 1);
    EXPECT_TRUE(tela()->botaoNavMain(TfrmModelo::Next)->isEnabled());
}
