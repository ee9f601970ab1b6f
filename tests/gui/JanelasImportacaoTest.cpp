#include "CaixasReais.h"
#include "gui/Aplicacao.h"
#include "gui/CaixaCaminho.h"
#include "gui/TfrmCadFornecedor.h"
#include "gui/TfrmImportaXML.h"
#include "gui/TfrmMain.h"
#include "gui/TfrmReimportaXML.h"
#include "services/TextosImportacao.h"
#include "support/BancoTemporario.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class JanelasImportacao : public ::testing::Test {
protected:
    void SetUp() override {
        Aplicacao::definePrompter(&prompter);
        Aplicacao::definePastaDados(banco.pasta());
        QSqlQuery(banco.db())
            .exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('12345678000195', 'ACME', 2)");
        QSqlQuery(banco.db())
            .exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('98765432000198', 'BETA', 2)");
    }
    void TearDown() override {
        Aplicacao::definePrompter(nullptr);
        Aplicacao::definePastaDados({});
    }

    BancoTemporario banco;
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(JanelasImportacao, ImportWindowListsSuppliersAndImports) {
    TfrmImportaXML janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Importação do Processo"));
    EXPECT_EQ(janela.contextoAjuda(), 109);
    EXPECT_EQ(janela.btnImportarXML->text(), "&Importar Processo");
    EXPECT_EQ(janela.btnImportarXML->toolTip(), "Clique aqui para iniciar a importação do arquivo XML.");
    EXPECT_EQ(janela.btnProcurarXml->toolTip(), "Clique aqui para selecionar o aquivo XML a ser importado.");
    EXPECT_EQ(janela.cbFornecedor->toolTip(), "Clique aqui para selecionar o Fornecedor.");
    EXPECT_TRUE(janela.cbFornecedor->isEditable());
    janela.show();
    ASSERT_EQ(janela.cbFornecedor->count(), 2);
    EXPECT_EQ(janela.cbFornecedor->itemText(0), "ACME");

    janela.edtArquivoXml->setText(OFERTIX_TEST_DATA "/processos/processo_item.xml");
    janela.cbFornecedor->setCurrentText("ACME");
    prompter.answer({false});
    janela.btnImportarXML->click();
    EXPECT_EQ(prompter.texts().back(), QString::fromUtf8("Importação realizada com sucesso!"));
    EXPECT_EQ(janela.lblAcao->text(), "");
    QSqlQuery q(banco.db());
    q.exec("SELECT COUNT(*) FROM LIC_PRODUTO");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 6);

    // A refusal shows the general error box with its full stop rule.
    janela.cbFornecedor->setCurrentText("");
    janela.btnImportarXML->click();
    EXPECT_EQ(prompter.boxes().back().kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.boxes().back().text, QString::fromUtf8("É Necessário o Preenchimento do Fornecedor!"));
}

TEST_F(JanelasImportacao, RestoreWindowControls) {
    TfrmReimportaXML janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Restauração de Proposta"));
    EXPECT_EQ(janela.contextoAjuda(), 110);
    EXPECT_EQ(janela.lblPasso->text(), QString::fromUtf8("Ação:"));
    EXPECT_EQ(janela.btnImportarXML->text(), "&Importar Proposta");
    EXPECT_EQ(
        janela.pbImportacaoXML->toolTip(),
        QString::fromUtf8("Demonstra os passos realizados pelo sistema durante a importação do aquivo XML."));
    janela.edtArquivoXml->setText("/nao/existe.xml");
    janela.btnImportarXML->click();
    EXPECT_EQ(prompter.boxes().back().text,
              QString::fromUtf8("Arquivo \"/nao/existe.xml\" não encontrado..."));
}

// Tab goes from the file to "…", the supplier and the button; a 40-character name, the longest
// step and a long path show whole in the window as it opens.
TEST_F(JanelasImportacao, ImportWindowFitsItsTextsAndTabsInOrder) {
    const QString longo = QString::fromUtf8("DISTRIBUIDORA DE MATERIAIS DO JOÃO LTDA");
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('11222333000181', '" + longo + "', 2)");
    TfrmImportaXML janela;
    janela.show();
    EXPECT_EQ(janela.edtArquivoXml->nextInFocusChain(), janela.btnProcurarXml);
    QWidget* depoisDoBotao = janela.btnProcurarXml->nextInFocusChain();
    EXPECT_TRUE(depoisDoBotao == janela.cbFornecedor || janela.cbFornecedor->isAncestorOf(depoisDoBotao));
    QWidget* w = depoisDoBotao;
    while (w == janela.cbFornecedor || janela.cbFornecedor->isAncestorOf(w))
        w = w->nextInFocusChain();
    EXPECT_EQ(w, janela.btnImportarXML);

    const QFontMetrics medidas(janela.cbFornecedor->font());
    EXPECT_GE(janela.cbFornecedor->width(), medidas.horizontalAdvance(longo) + 20);
    EXPECT_GE(janela.cbFornecedor->view()->minimumWidth(), medidas.horizontalAdvance(longo));
    EXPECT_GE(janela.lblAcao->width(),
              QFontMetrics(janela.lblAcao->font())
                  .horizontalAdvance(QString::fromUtf8("Ação: Transferindo Informações: Passo 3/4 - "
                                                       "Dados dos Itens...")));

    // A path that fits shows whole; a longer one keeps its start and its file name, elided in
    // the middle, with the whole path as tooltip.
    const QString curto = QStringLiteral("/home/fornecedor/processo_item.xml");
    janela.edtArquivoXml->setText(curto);
    EXPECT_EQ(janela.edtArquivoXml->textoVisivel(), curto);
    const QString comprido = "/home/fornecedor/" + QString(200, 'p') + "/processo_item.xml";
    janela.edtArquivoXml->setText(comprido);
    const QString visivel = janela.edtArquivoXml->textoVisivel();
    EXPECT_TRUE(visivel.startsWith("/home/")) << visivel.toStdString();
    EXPECT_TRUE(visivel.endsWith("processo_item.xml")) << visivel.toStdString();
    EXPECT_TRUE(visivel.contains(QChar(0x2026)));
    EXPECT_EQ(janela.edtArquivoXml->toolTip(), comprido);
    EXPECT_EQ(janela.edtArquivoXml->text(), comprido);
    EXPECT_EQ(janela.edtArquivoXml->accessibleName(), "Arquivo XML");
    EXPECT_EQ(janela.cbFornecedor->accessibleName(), "Fornecedor");
}

// The list completes a name typed in small letters without its accents; the import takes it for
// the one supplier it names, and the box then shows that name as registered.
TEST_F(JanelasImportacao, SupplierTypedInAnotherCaseIsTheRegisteredOne) {
    const QString nome = QString::fromUtf8("COMERCIAL SÃO JOÃO LTDA");
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('11222333000181', '" + nome + "', 2)");
    TfrmImportaXML janela;
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.edtArquivoXml->setText(OFERTIX_TEST_DATA "/processos/processo_item.xml");
    janela.cbFornecedor->setFocus();
    for (const QChar c : QString::fromUtf8("comercial são joão ltda"))
        QTest::sendKeyEvent(QTest::Click, janela.cbFornecedor->lineEdit(),
                            c.unicode() < 128 ? QTest::asciiToKey(c.toLatin1()) : Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    prompter.answer(Pergunta::ImportarMarcas, false);
    janela.btnImportarXML->click();
    EXPECT_EQ(prompter.texts().back(), QString::fromUtf8("Importação realizada com sucesso!"));
    EXPECT_EQ(janela.cbFornecedor->currentText(), nome);
    QSqlQuery q(banco.db());
    q.exec("SELECT DISTINCT CPF_CNPJ FROM LIC_PRODUTO");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "11222333000181");
    EXPECT_FALSE(q.next());
}

// A supplier registered while the import window stood open behind the register is in its list as
// soon as the window comes forward again, by the menu or by a click; what was typed stays.
TEST_F(JanelasImportacao, SupplierListIsReadAgainWhenTheWindowComesForward) {
    TfrmMain principal{ConfiguracaoAtualizacao{}};
    principal.show();
    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    principal.ImportarProcesso1->trigger();
    ASSERT_NE(principal.area()->activeSubWindow(), nullptr);
    QMdiSubWindow* moldura = principal.area()->activeSubWindow();
    auto* janela = qobject_cast<TfrmImportaXML*>(moldura->widget());
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->cbFornecedor->count(), 2);
    janela->cbFornecedor->setFocus();
    QTest::keyClicks(janela->cbFornecedor->lineEdit(), "GA");

    const auto nomes = [janela] {
        QStringList lista;
        for (int i = 0; i < janela->cbFornecedor->count(); ++i)
            lista << janela->cbFornecedor->itemText(i);
        return lista;
    };
    principal.Fornecedores1->trigger();
    ASSERT_TRUE(qobject_cast<TfrmCadFornecedor*>(principal.area()->activeSubWindow()->widget()));
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('11222333000181', 'GAMA', 2)");
    principal.ImportarProcesso1->trigger();
    EXPECT_EQ(principal.area()->activeSubWindow(), moldura);
    EXPECT_EQ(nomes(), QStringList({"ACME", "BETA", "GAMA"}));
    EXPECT_EQ(janela->cbFornecedor->currentText(), "GA");

    principal.Fornecedores1->trigger();
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('11444777000161', 'DELTA', 2)");
    QTest::mouseClick(janela->cbFornecedor->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(principal.area()->activeSubWindow(), moldura);
    EXPECT_EQ(nomes(), QStringList({"ACME", "BETA", "GAMA", "DELTA"}));
    EXPECT_EQ(janela->cbFornecedor->currentText(), "GA");

    // A name picked in the list is taken, the focus coming back from the list to the box.
    janela->cbFornecedor->showPopup();
    QAbstractItemView* lista = janela->cbFornecedor->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
    const QRect beta = lista->visualRect(lista->model()->index(1, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, beta.center());
    QTRY_VERIFY(!lista->isVisible());
    EXPECT_EQ(janela->cbFornecedor->currentText(), "BETA");
    EXPECT_EQ(nomes(), QStringList({"ACME", "BETA", "GAMA", "DELTA"}));

    for (QMdiSubWindow* filha : principal.area()->subWindowList())
        delete filha;
}

// The replacement asked in the program's own box: Enter is Cancel, and the proposal keeps the
// prices typed into it.
TEST_F(JanelasImportacao, EnterOnTheReplacementQuestionKeepsTheProposal) {
    TfrmImportaXML janela;
    janela.show();
    janela.edtArquivoXml->setText(OFERTIX_TEST_DATA "/processos/processo_item.xml");
    janela.cbFornecedor->setCurrentText("ACME");
    prompter.answer(Pergunta::ImportarMarcas, false);
    janela.btnImportarXML->click();
    ASSERT_EQ(prompter.texts().back(), QString::fromUtf8("Importação realizada com sucesso!"));
    Executa("UPDATE LIC_PRODUTO SET VLR_UNT = 2.5");
    const size_t caixas = prompter.boxes().size();

    PerguntasReais perguntas(prompter);
    Aplicacao::definePrompter(&perguntas);
    TeclasNasCaixas enter({Qt::Key_Return, Qt::Key_Return}); // the brands (Yes), the replacement
    janela.btnImportarXML->click();
    Aplicacao::definePrompter(&prompter);
    ASSERT_EQ(enter.vistas.size(), 2);
    EXPECT_EQ(enter.vistas[1].texto, TextosImportacao::kSubstituir);
    EXPECT_EQ(enter.vistas[1].padrao, "Cancelar");
    // Nothing more is said.
    EXPECT_EQ(prompter.boxes().size(), caixas);
    QSqlQuery q(banco.db());
    q.exec("SELECT COUNT(*), SUM(VLR_UNT IS NULL) FROM LIC_PRODUTO");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 6);
    EXPECT_EQ(q.value(1).toInt(), 0);
}
