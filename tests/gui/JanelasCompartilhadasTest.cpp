/*
 * Tests the windows shared across the program. The wait window is driven only through
 * MostraAguarde, AtualizaAguarde and FechaAguarde, which act on a QPointer owned by the caller:
 * showing again replaces the open window, and closing clears the pointer. The progress window is
 * checked for its caption, range and size, and the about box for its texts and for closing itself
 * on Escape. Deleted windows are checked only after the posted deferred deletions are flushed.
 */
#include "ControleTela.h"
#include "gui/TfrmProgressBar.h"
#include "gui/TfrmProgressWait.h"
#include "gui/TfrmSobre.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

TEST(JanelaAguarde, MostraAtualizaEFecha) {
    QWidget principal;
    principal.show();
    QPointer<TfrmProgressWait> aguarde;
    // MostraAguarde fills the caller's QPointer, so the window is reached through `aguarde` from
    // here on.
    MostraAguarde(aguarde, &principal, "Carregando o relatório");
    ASSERT_FALSE(aguarde.isNull());
    EXPECT_TRUE(aguarde->isVisible());
    EXPECT_EQ(aguarde->lblAguarde()->text(), "Carregando o relatório");
    EXPECT_EQ(aguarde->size(), QSize(553, 117));

    AtualizaAguarde(aguarde, "Lendo os itens");
    // The step text gets "\r\nAguarde..." appended after it.
    EXPECT_EQ(aguarde->lblAguarde()->text(), "Lendo os itens\r\nAguarde...");

    // A second pointer to the first window lets the test see it destroyed once MostraAguarde
    // replaces it.
    QPointer<TfrmProgressWait> primeira = aguarde;
    MostraAguarde(aguarde, &principal, "De novo");
    // The old window is checked only after the posted deferred deletions are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(aguarde->lblAguarde()->text(), "De novo");

    QPointer<TfrmProgressWait> fechada = aguarde;
    FechaAguarde(aguarde);
    // FechaAguarde clears the caller's pointer at once; the window itself goes with the deferred
    // deletions flushed below.
    EXPECT_TRUE(aguarde.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fechada.isNull());

    // Updating and closing with a null pointer are accepted and leave it null.
    AtualizaAguarde(aguarde, "depois de fechada");
    FechaAguarde(aguarde);
    EXPECT_TRUE(aguarde.isNull());
}

TEST(JanelaProgresso, LegendaEFaixa) {
    QWidget principal;
    TfrmProgressBar progresso(&principal);
    EXPECT_EQ(progresso.windowTitle(), "Processando");
    EXPECT_EQ(progresso.barra()->minimum(), 0);
    EXPECT_EQ(progresso.barra()->maximum(), 100);
    EXPECT_EQ(progresso.size(), QSize(366, 91));
    EXPECT_TRUE(progresso.isWindow());
    // The progress window has no close button.
    EXPECT_FALSE(progresso.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(Sobre, TextosDaJanela) {
    TfrmSobre sobre;
    EXPECT_EQ(sobre.windowTitle(), "Sobre");
    EXPECT_EQ(ControleTela<QLineEdit>(&sobre, "edtProduto")->text(), "Ofertix");
    EXPECT_EQ(ControleTela<QLineEdit>(&sobre, "edtVersao")->text(), "OFTX1.00.33");
    EXPECT_TRUE(ControleTela<QLineEdit>(&sobre, "edtVersao")->isReadOnly());
    EXPECT_EQ(ControleTela<QPlainTextEdit>(&sobre, "mmoComentarios")->toPlainText(),
              "Esse Aplicativo é um facilitador do Processo Licitatório, permitindo que o \n"
              "Fornecedor preencha os valores da proposta e que essas informações \n"
              "sejam geradas na forma de arquivos XMLs para ser apresentadas no dia da \n"
              "Licitação.");
    EXPECT_EQ(ControleTela<QPushButton>(&sobre, "btnFechar")->text(), "&Fechar");
    EXPECT_EQ(ControleTela<QPushButton>(&sobre, "btnFechar")->toolTip(), "Fechar formulário.");
    // Only labels with text are kept, compared in the order findChildren returns them.
    QStringList rotulos;
    for (QLabel* rotulo : sobre.findChildren<QLabel*>())
        if (!rotulo->text().isEmpty())
            rotulos << rotulo->text();
    EXPECT_EQ(rotulos, QStringList({"Nome do Produto:", "Versão do Produto:", "Empresa:", "Comentários:"}));
}

// The comments show whole, wrapped at word boundaries; Escape closes the box.
TEST(Sobre, ComentariosInteirosEEscFecha) {
    // On the heap, because the box deletes itself when Escape closes it; the QPointer shows the
    // deletion.
    auto* sobre = new TfrmSobre;
    QPointer<TfrmSobre> referencia(sobre);
    sobre->show();
    sobre->activateWindow();
    // Key clicks reach the button only once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sobre));
    // A scroll maximum of 0 means the whole comment fits without scrolling.
    EXPECT_EQ(ControleTela<QPlainTextEdit>(sobre, "mmoComentarios")->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(ControleTela<QPushButton>(sobre, "btnFechar"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(referencia.isNull());
}
