#include "PropostaNaTela.h"

#include "gui/proposta/ListaConferencia.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

using Col = ModeloProdutos::Coluna;

// The item process 15/2024 on the screen: six items without price, of a supplier registered without
// address.
class ConferenciaTela : public PropostaNaTela {
protected:
    void SetUp() override {
        PropostaNaTela::SetUp();
        importaProcessoItem();
    }
    // Nothing for the check to find: every item priced below its reference, with brand and GGREM
    // code, and the supplier's printed data filled in.
    void deixaLimpa() {
        sql("UPDATE LIC_PRODUTO SET VLR_UNT = 1, MARCA = 'ACME', COD_GGREM = '123'");
        sql("UPDATE FORNECEDOR SET ENDERECO = 'RUA A', CIDADE = 'JOINVILLE', FONE = '1', EMAIL = "
            "'a@b.com.br'");
    }
    ListaConferencia* lista() const { return tela()->findChild<ListaConferencia*>("frmConferencia"); }
    QTableWidget* tabela() const { return lista()->tabela(); }
    // The row of the finding whose text starts with `inicio`.
    int linhaDoAchado(const QString& inicio) const {
        for (size_t i = 0; i < lista()->achados().size(); ++i)
            if (lista()->achados()[i].linha().startsWith(inicio))
                return int(i);
        return -1;
    }
};

} // namespace

// The button lists the findings; Enter on one moves the items grid to its item, and so does a
// double-click.
TEST_F(ConferenciaTela, EnterOnAFindingMovesTheGridToItsItem) {
    abre();
    controle<QPushButton>("btnConferir")->click();
    ASSERT_TRUE(lista()->isVisible());
    EXPECT_EQ(tabela()->rowCount(), int(lista()->achados().size()));
    EXPECT_EQ(tabela()->item(0, 0)->text(), "Sem valor");
    EXPECT_EQ(tabela()->item(0, 2)->text(), QString::fromUtf8("sem valor unitário."));

    const int quarto = linhaDoAchado("Seq. A (PRODUTO 4)");
    ASSERT_GE(quarto, 0);
    tabela()->setCurrentCell(quarto, 0);
    tabela()->setFocus();
    QTest::keyClick(tabela(), Qt::Key_Return);
    EXPECT_EQ(linhaAtual(), 3);
    EXPECT_EQ(texto(linhaAtual(), Col::DescProduto), "PRODUTO 4");
    EXPECT_TRUE(grade()->hasFocus());

    const int segundo = linhaDoAchado("Seq. 2 (PRODUTO 2)");
    const QRect celula = tabela()->visualItemRect(tabela()->item(segundo, 1));
    QTest::mouseClick(tabela()->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseDClick(tabela()->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(linhaAtual(), 1);
}

// A proposal without findings: the list says so, and the export goes straight on.
TEST_F(ConferenciaTela, CleanProposalSaysSoAndExportsStraightOn) {
    deixaLimpa();
    abre();
    controle<QPushButton>("btnConferir")->click();
    EXPECT_EQ(tabela()->rowCount(), 0);
    EXPECT_EQ(lista()->findChild<QLabel*>("lblResumo")->text(),
              QString::fromUtf8("Nenhum aviso: a proposta está pronta para exportar."));
    lista()->close();

    // No question: the file chooser comes at once (cancelled here).
    prompter.answerFile({});
    controle<QPushButton>("btnExportarXML")->click();
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].kind, ScriptedPrompter::Kind::SaveFile);
    EXPECT_FALSE(lista()->isVisible());
}

// An export with findings shows them and asks once, in the program's own box, where Enter is No.
TEST_F(ConferenciaTela, ExportWithFindingsAsksOnceAndEnterIsNo) {
    deixaLimpa();
    sql("UPDATE LIC_PRODUTO SET MARCA = NULL WHERE SEQ IN (2, 5)");
    abre();
    PerguntasReais perguntas(prompter);
    prompterDaTela.troca(perguntas);
    TeclasNasCaixas enter({Qt::Key_Return});
    controle<QPushButton>("btnExportarXML")->click();
    prompterDaTela.troca(prompter);

    ASSERT_EQ(enter.vistas.size(), 1);
    EXPECT_EQ(enter.vistas[0].texto,
              QString::fromUtf8(
                  "A conferência da proposta encontrou 2 avisos de valor ou marca.\rExportar mesmo assim?"));
    EXPECT_EQ(enter.vistas[0].padrao, QString::fromUtf8("&Não"));
    // Nothing chosen, counted or marked.
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_EQ(valor("SELECT COALESCE(VERSAO_GERACAO, 'NULL') FROM LICITACAO").toString(), "NULL");
    ASSERT_TRUE(lista()->isVisible());
    EXPECT_EQ(tabela()->rowCount(), 2);
    EXPECT_EQ(tabela()->item(1, 1)->text(), "Seq. 5 (PRODUTO 5)");
}
