/*
 * Tests the import and restore windows on a temporary database holding two suppliers. Their boxes
 * go through a swappable prompter: normally the scripted one, which records every box and gives
 * queued answers. For a single click a test may swap in the program's real questions, while
 * TeclasNasCaixas presses the listed keys and records each box it sees. The control helpers find
 * controls by object name, so a renamed control fails with its name. The tests cover texts, help
 * contexts, tab order, widths, path elision, supplier matching, refreshing the list in the main
 * window and the Enter defaults.
 */
#include "CaixasReais.h"
#include "ControleTela.h"
#include "SemErroGeral.h"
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
    // The data folder is set to the temporary database's folder before any window is built. ACME
    // and BETA are inserted, so every supplier box starts with two names in that order.
    void SetUp() override {
        Aplicacao::definePastaDados(banco.pasta());
        QSqlQuery(banco.db())
            .exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('12345678000195', 'ACME', 2)");
        QSqlQuery(banco.db())
            .exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('98765432000198', 'BETA', 2)");
    }
    // The data folder is reset to empty, so no later test reads this test's folder.
    void TearDown() override { Aplicacao::definePastaDados({}); }

    SemErroGeral geral;
    BancoTemporario banco;
    // Records each box the windows show and gives back the answers a test queued.
    ScriptedPrompter prompter;
    // The windows' boxes: the scripted ones, or for a moment the program's own questions.
    PrompterTrocavel caixasTela{prompter};
};

// The controls every import window has, and the supplier box of the process import.
CaixaCaminho* edtArquivoXml(const QWidget* janela) {
    return ControleTela<CaixaCaminho>(janela, "edtArquivoXml");
}
QToolButton* btnProcurarXml(const QWidget* janela) {
    return ControleTela<QToolButton>(janela, "btnProcurarXml");
}
QLabel* lblAcao(const QWidget* janela) {
    return ControleTela<QLabel>(janela, "lblAcao");
}
QProgressBar* pbImportacaoXML(const QWidget* janela) {
    return ControleTela<QProgressBar>(janela, "pbImportacaoXML");
}
QPushButton* btnImportarXML(const QWidget* janela) {
    return ControleTela<QPushButton>(janela, "btnImportarXML");
}
QComboBox* cbFornecedor(const QWidget* janela) {
    return ControleTela<QComboBox>(janela, "cbFornecedor");
}

} // namespace

TEST_F(JanelasImportacao, ImportWindowListsSuppliersAndImports) {
    // Built on the temporary database with the swappable boxes; the help context is 109.
    TfrmImportaXML janela(banco.db(), caixasTela);
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Importação do Processo"));
    EXPECT_EQ(janela.contextoAjuda(), 109);
    EXPECT_EQ(btnImportarXML(&janela)->text(), "&Importar Processo");
    EXPECT_EQ(btnImportarXML(&janela)->toolTip(), "Clique aqui para iniciar a importação do arquivo XML.");
    EXPECT_EQ(btnProcurarXml(&janela)->toolTip(),
              "Clique aqui para selecionar o aquivo XML a ser importado.");
    EXPECT_EQ(cbFornecedor(&janela)->toolTip(), "Clique aqui para selecionar o Fornecedor.");
    EXPECT_TRUE(cbFornecedor(&janela)->isEditable());
    janela.show();
    // The supplier count is read after show(), with the window on screen.
    ASSERT_EQ(cbFornecedor(&janela)->count(), 2);
    EXPECT_EQ(cbFornecedor(&janela)->itemText(0), "ACME");

    edtArquivoXml(&janela)->setText(OFERTIX_TEST_DATA "/processos/processo_item.xml");
    cbFornecedor(&janela)->setCurrentText("ACME");
    // Queues one No, the answer the import gets to the question it puts before finishing.
    prompter.answer({false});
    btnImportarXML(&janela)->click();
    EXPECT_EQ(prompter.texts().back(), QString::fromUtf8("Importação realizada com sucesso!"));
    EXPECT_EQ(lblAcao(&janela)->text(), "");
    QSqlQuery q(banco.db());
    q.exec("SELECT COUNT(*) FROM LIC_PRODUTO");
    ASSERT_TRUE(q.next());
    // The item process file yields six LIC_PRODUTO rows.
    EXPECT_EQ(q.value(0).toInt(), 6);

    // A refusal shows the general error box with its full stop rule.
    cbFornecedor(&janela)->setCurrentText("");
    // With an empty supplier the import is refused with an error box and writes nothing further.
    btnImportarXML(&janela)->click();
    EXPECT_EQ(prompter.boxes().back().kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.boxes().back().text, QString::fromUtf8("É Necessário o Preenchimento do Fornecedor!"));
}

TEST_F(JanelasImportacao, RestoreWindowControls) {
    // The restore window has help context 110 and its own button text.
    TfrmReimportaXML janela(banco.db(), caixasTela);
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Restauração de Proposta"));
    EXPECT_EQ(janela.contextoAjuda(), 110);
    EXPECT_EQ(ControleTela<QLabel>(&janela, "lblPasso")->text(), QString::fromUtf8("Ação:"));
    EXPECT_EQ(btnImportarXML(&janela)->text(), "&Importar Proposta");
    EXPECT_EQ(
        pbImportacaoXML(&janela)->toolTip(),
        QString::fromUtf8("Demonstra os passos realizados pelo sistema durante a importação do aquivo XML."));
    // A file that doesn't exist is refused with a message that quotes the path.
    edtArquivoXml(&janela)->setText("/nao/existe.xml");
    btnImportarXML(&janela)->click();
    EXPECT_EQ(prompter.boxes().back().text,
              QString::fromUtf8("Arquivo \"/nao/existe.xml\" não encontrado..."));
}

// Tab goes from the file to "…", the supplier and the button; a 40-character name, the longest
// step and a long path show whole in the window as it opens.
TEST_F(JanelasImportacao, ImportWindowFitsItsTextsAndTabsInOrder) {
    const QString longo = QString::fromUtf8("DISTRIBUIDORA DE MATERIAIS DO JOÃO LTDA");
    // A third supplier with a long name is added before the window reads its list.
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('11222333000181', '" + longo + "', 2)");
    TfrmImportaXML janela(banco.db(), caixasTela);
    janela.show();
    EXPECT_EQ(edtArquivoXml(&janela)->nextInFocusChain(), btnProcurarXml(&janela));
    QWidget* depoisDoBotao = btnProcurarXml(&janela)->nextInFocusChain();
    // An editable combo box may put its line edit in the focus chain, so the box itself or any
    // child of it counts.
    EXPECT_TRUE(depoisDoBotao == cbFornecedor(&janela) || cbFornecedor(&janela)->isAncestorOf(depoisDoBotao));
    QWidget* w = depoisDoBotao;
    // Skips the combo and its children to reach the control that follows them.
    while (w == cbFornecedor(&janela) || cbFornecedor(&janela)->isAncestorOf(w))
        w = w->nextInFocusChain();
    EXPECT_EQ(w, btnImportarXML(&janela));

    const QFontMetrics medidas(cbFornecedor(&janela)->font());
    // The box must be at least 20 pixels wider than the long name's text, leaving room beyond the
    // text itself.
    EXPECT_GE(cbFornecedor(&janela)->width(), medidas.horizontalAdvance(longo) + 20);
    // The drop-down list must be as wide as the name, so it shows whole there too.
    EXPECT_GE(cbFornecedor(&janela)->view()->minimumWidth(), medidas.horizontalAdvance(longo));
    EXPECT_GE(lblAcao(&janela)->width(),
              QFontMetrics(lblAcao(&janela)->font())
                  .horizontalAdvance(QString::fromUtf8("Ação: Transferindo Informações: Passo 3/4 - "
                                                       "Dados dos Itens...")));

    // A path that fits shows whole; a longer one keeps its start and its file name, elided in
    // the middle, with the whole path as tooltip.
    const QString curto = QStringLiteral("/home/fornecedor/processo_item.xml");
    edtArquivoXml(&janela)->setText(curto);
    EXPECT_EQ(edtArquivoXml(&janela)->textoVisivel(), curto);
    // 200 'p' characters make the path far longer than the box can show.
    const QString comprido = "/home/fornecedor/" + QString(200, 'p') + "/processo_item.xml";
    edtArquivoXml(&janela)->setText(comprido);
    const QString visivel = edtArquivoXml(&janela)->textoVisivel();
    EXPECT_TRUE(visivel.startsWith("/home/")) << visivel.toStdString();
    EXPECT_TRUE(visivel.endsWith("processo_item.xml")) << visivel.toStdString();
    // U+2026 is the ellipsis character that marks the cut.
    EXPECT_TRUE(visivel.contains(QChar(0x2026)));
    EXPECT_EQ(edtArquivoXml(&janela)->toolTip(), comprido);
    // Only the shown text is elided; text() keeps the full path.
    EXPECT_EQ(edtArquivoXml(&janela)->text(), comprido);
    EXPECT_EQ(edtArquivoXml(&janela)->accessibleName(), "Arquivo XML");
    EXPECT_EQ(cbFornecedor(&janela)->accessibleName(), "Fornecedor");
}

// The list completes a name typed in small letters without its accents; the import takes it for
// the one supplier it names, and the box then shows that name as registered.
TEST_F(JanelasImportacao, SupplierTypedInAnotherCaseIsTheRegisteredOne) {
    const QString nome = QString::fromUtf8("COMERCIAL SÃO JOÃO LTDA");
    // The registered name is upper case and accented, while the typed one below is lower case
    // without its case.
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('11222333000181', '" + nome + "', 2)");
    TfrmImportaXML janela(banco.db(), caixasTela);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    edtArquivoXml(&janela)->setText(OFERTIX_TEST_DATA "/processos/processo_item.xml");
    cbFornecedor(&janela)->setFocus();
    // Typed key by key: characters outside ASCII have no key code, so they go as Key_unknown
    // carrying their text, which the line edit still inserts.
    for (const QChar c : QString::fromUtf8("comercial são joão ltda"))
        QTest::sendKeyEvent(QTest::Click, cbFornecedor(&janela)->lineEdit(),
                            c.unicode() < 128 ? QTest::asciiToKey(c.toLatin1()) : Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    // Answers No to the brands question alone.
    prompter.answer(Pergunta::ImportarMarcas, false);
    btnImportarXML(&janela)->click();
    EXPECT_EQ(prompter.texts().back(), QString::fromUtf8("Importação realizada com sucesso!"));
    // After the import the box shows the name as registered, not as it was typed.
    EXPECT_EQ(cbFornecedor(&janela)->currentText(), nome);
    QSqlQuery q(banco.db());
    // One distinct CPF_CNPJ proves every imported item went to the supplier the typed name
    // matched.
    q.exec("SELECT DISTINCT CPF_CNPJ FROM LIC_PRODUTO");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "11222333000181");
    EXPECT_FALSE(q.next());
}

// A supplier registered while the import window stood open behind the register is in its list as
// soon as the window comes forward again, by the menu or by a click; what was typed stays.
TEST_F(JanelasImportacao, SupplierListIsReadAgainWhenTheWindowComesForward) {
    // The main window, on the temporary database with the swappable boxes.
    TfrmMain principal{ConfiguracaoAtualizacao{}, banco.db(), caixasTela};
    principal.show();
    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    // The menu action opens the import window as the active MDI subwindow.
    ControleTela<QAction>(&principal, "ImportarProcesso1")->trigger();
    ASSERT_NE(principal.area()->activeSubWindow(), nullptr);
    QMdiSubWindow* moldura = principal.area()->activeSubWindow();
    auto* janela = qobject_cast<TfrmImportaXML*>(moldura->widget());
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(cbFornecedor(janela)->count(), 2);
    cbFornecedor(janela)->setFocus();
    // "GA" names no supplier yet; it must survive each reread of the list.
    QTest::keyClicks(cbFornecedor(janela)->lineEdit(), "GA");

    // Reads the box's items in list order.
    const auto nomes = [janela] {
        QStringList lista;
        for (int i = 0; i < cbFornecedor(janela)->count(); ++i)
            lista << cbFornecedor(janela)->itemText(i);
        return lista;
    };
    // Opening the register puts the import window behind it.
    ControleTela<QAction>(&principal, "Fornecedores1")->trigger();
    ASSERT_TRUE(qobject_cast<TfrmCadFornecedor*>(principal.area()->activeSubWindow()->widget()));
    // Written straight to the database while the register is in front.
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('11222333000181', 'GAMA', 2)");
    // The same action again brings the existing import window forward instead of opening another;
    // GAMA is then in its list, after BETA.
    ControleTela<QAction>(&principal, "ImportarProcesso1")->trigger();
    EXPECT_EQ(principal.area()->activeSubWindow(), moldura);
    EXPECT_EQ(nomes(), QStringList({"ACME", "BETA", "GAMA"}));
    EXPECT_EQ(cbFornecedor(janela)->currentText(), "GA");

    ControleTela<QAction>(&principal, "Fornecedores1")->trigger();
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('11444777000161', 'DELTA', 2)");
    // A click on the box also brings its window forward and rereads the list, now ending with
    // DELTA.
    QTest::mouseClick(cbFornecedor(janela)->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(principal.area()->activeSubWindow(), moldura);
    EXPECT_EQ(nomes(), QStringList({"ACME", "BETA", "GAMA", "DELTA"}));
    EXPECT_EQ(cbFornecedor(janela)->currentText(), "GA");

    // A name picked in the list is taken, the focus coming back from the list to the box.
    cbFornecedor(janela)->showPopup();
    QAbstractItemView* lista = cbFornecedor(janela)->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
    // Row 1 of the list is BETA, the order set in SetUp.
    const QRect beta = lista->visualRect(lista->model()->index(1, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, beta.center());
    // The popup closes through events, so QTRY_VERIFY polls until it is hidden.
    QTRY_VERIFY(!lista->isVisible());
    EXPECT_EQ(cbFornecedor(janela)->currentText(), "BETA");
    EXPECT_EQ(nomes(), QStringList({"ACME", "BETA", "GAMA", "DELTA"}));

    // The subwindows are deleted while the main window still exists.
    for (QMdiSubWindow* filha : principal.area()->subWindowList())
        delete filha;
}

// The replacement asked in the program's own box: Enter is Cancel, and the proposal keeps the
// prices typed into it.
TEST_F(JanelasImportacao, EnterOnTheReplacementQuestionKeepsTheProposal) {
    TfrmImportaXML janela(banco.db(), caixasTela);
    janela.show();
    edtArquivoXml(&janela)->setText(OFERTIX_TEST_DATA "/processos/processo_item.xml");
    cbFornecedor(&janela)->setCurrentText("ACME");
    prompter.answer(Pergunta::ImportarMarcas, false);
    btnImportarXML(&janela)->click();
    ASSERT_EQ(prompter.texts().back(), QString::fromUtf8("Importação realizada com sucesso!"));
    // Every item gets a price, so a replacement would have something to drop.
    Executa("UPDATE LIC_PRODUTO SET VLR_UNT = 2.5");
    // The boxes so far, so the check below can show the second import adds none.
    const size_t caixas = prompter.boxes().size();

    PerguntasReais perguntas(prompter);
    // From here until the swap back, the window's questions are the program's real boxes.
    caixasTela.troca(perguntas);
    TeclasNasCaixas enter({Qt::Key_Return, Qt::Key_Return}); // the brands (Yes), the replacement
    btnImportarXML(&janela)->click();
    // Swapped back at once, so any later box is the scripted one again.
    caixasTela.troca(prompter);
    ASSERT_EQ(enter.vistas.size(), 2);
    // The second box seen is the replacement question, with Cancelar as its default.
    EXPECT_EQ(enter.vistas[1].texto, TextosImportacao::kSubstituir);
    EXPECT_EQ(enter.vistas[1].padrao, "Cancelar");
    // Nothing more is said.
    EXPECT_EQ(prompter.boxes().size(), caixas);
    QSqlQuery q(banco.db());
    // SUM(VLR_UNT IS NULL) counts the items without a price; zero means the typed prices were
    // kept.
    q.exec("SELECT COUNT(*), SUM(VLR_UNT IS NULL) FROM LIC_PRODUTO");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 6);
    EXPECT_EQ(q.value(1).toInt(), 0);
}
