/*
 * Tests the keyboard handling that TKivFormulario gives a screen built on it. Enter moves from one
 * edit to the next but stays inside a grid. A dot typed into a numeric grid cell becomes a comma,
 * while a text cell keeps it. Ctrl+Delete does not fire the grid's delete action when the grid is
 * empty, and F1 opens the help topic set for the screen. The fixture places two line edits and a
 * two-column grid on a form that is shown and made active, because the focus checks need an active
 * window. A separate test checks that closing the form frees it.
 */
#include "gui/TKivFormulario.h"

#include "gui/JanelaAjuda.h"

#include <QAction>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A screen with two edits and a grid of a text column and a numeric column.
class TelaTeclado : public ::testing::Test {
protected:
    void SetUp() override {
        tela = new TKivFormulario;
        primeiro = new QLineEdit;
        segundo = new QLineEdit;
        grade = new QTableView;
        // The model is parented to the form, so deleting the form in TearDown frees the model too.
        modelo = new QStandardItemModel(0, 2, tela);
        grade->setModel(modelo);
        apagar = new QAction(grade);
        apagar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        // WidgetShortcut makes Ctrl+Delete trigger the action only while the grid itself has
        // focus.
        apagar->setShortcutContext(Qt::WidgetShortcut);
        grade->addAction(apagar);
        auto* layout = new QVBoxLayout(tela);
        layout->addWidget(primeiro);
        layout->addWidget(segundo);
        layout->addWidget(grade);
        tela->show();
        tela->activateWindow();
        // The hasFocus checks in the tests cannot pass on an inactive window, so setup stops if
        // activation never happens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    }
    // The layout reparents the edits and the grid to the form, so this single delete frees every
    // widget.
    void TearDown() override { delete tela; }

    void linha(const QString& texto, double valor) {
        auto* numero = new QStandardItem;
        // Storing a double under EditRole makes column 1 numeric, so the view opens a number
        // editor for it.
        numero->setData(valor, Qt::EditRole);
        modelo->appendRow({new QStandardItem(texto), numero});
    }

    TKivFormulario* tela;
    QLineEdit* primeiro;
    QLineEdit* segundo;
    QTableView* grade;
    QStandardItemModel* modelo;
    QAction* apagar;
};

} // namespace

TEST_F(TelaTeclado, EnterNumaCaixaVaiParaOProximoControle) {
    primeiro->setFocus();
    QTest::keyClick(primeiro, Qt::Key_Return);
    EXPECT_TRUE(segundo->hasFocus());
    // The keypad's Enter comes with the keypad modifier.
    QTest::keyClick(segundo, Qt::Key_Enter, Qt::KeypadModifier);
    // The second Enter leaves the last edit and lands on the grid, which is the next control.
    EXPECT_TRUE(grade->hasFocus());
}

TEST_F(TelaTeclado, EnterNaGradeFicaComAGrade) {
    linha("a", 1.5);
    grade->setFocus();
    grade->setCurrentIndex(modelo->index(0, 0));
    QTest::keyClick(grade, Qt::Key_Return);
    // Enter on a cell may open an editor inside the grid, so focus counts as kept if it is on the
    // grid or on any child of it.
    EXPECT_TRUE(grade->hasFocus() || grade->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(TelaTeclado, PontoNaColunaNumericaViraVirgula) {
    linha("a", 1.5);
    grade->setFocus();
    grade->setCurrentIndex(modelo->index(0, 1));
    grade->edit(modelo->index(0, 1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(grade->isAncestorOf(editor));
    auto* caixa = qobject_cast<QLineEdit*>(editor);
    if (!caixa) // the standard editor of a number is a spin box holding a line edit
        caixa = editor->findChild<QLineEdit*>();
    ASSERT_NE(caixa, nullptr);
    caixa->selectAll();
    // The keys go to the editor, as a user's would, so the form can turn the typed dot into a
    // comma: "2.5" must read "2,5".
    QTest::keyClicks(editor, "2.5");
    EXPECT_EQ(caixa->text(), "2,5");
}

TEST_F(TelaTeclado, PontoNaColunaDeTextoFicaPonto) {
    linha("a", 1.5);
    grade->setFocus();
    grade->setCurrentIndex(modelo->index(0, 0));
    grade->edit(modelo->index(0, 0));
    auto* caixa = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(caixa, nullptr);
    caixa->selectAll();
    QTest::keyClicks(caixa, "a.b");
    EXPECT_EQ(caixa->text(), "a.b");
}

TEST_F(TelaTeclado, CtrlDeleteNaGradeVaziaNaoFazNada) {
    int apagados = 0;
    QObject::connect(apagar, &QAction::triggered, [&] { ++apagados; });
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
    // With no row there is no current cell, and the action must not be triggered.
    EXPECT_EQ(apagados, 0);

    linha("a", 1);
    grade->setCurrentIndex(modelo->index(0, 0));
    QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
    // Once a row exists and a cell is current, the same keys trigger the action exactly once.
    EXPECT_EQ(apagados, 1);
}

TEST_F(TelaTeclado, F1AbreOTopicoDaTela) {
    tela->defineContextoAjuda(107);
    primeiro->setFocus();
    QTest::keyClick(primeiro, Qt::Key_F1);
    ASSERT_NE(JanelaAjuda::aberta(), nullptr);
    // The context number 107 becomes the anchor ctx107 of the bundled help page.
    EXPECT_EQ(JanelaAjuda::aberta()->endereco(), QUrl("qrc:/ajuda/ofertix.html#ctx107"));
    // The help window is closed so that it does not stay open into later tests.
    JanelaAjuda::aberta()->close();
}

TEST(TKivFormulario, FechadaSeLibera) {
    QPointer<TKivFormulario> tela = new TKivFormulario;
    tela->show();
    tela->fecha();
    // fecha leaves the form deleted only later. Sending the posted DeferredDelete events runs that
    // deletion, so the QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
}
