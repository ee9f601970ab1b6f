/*
 * Builds the progress window: a dialog with a title bar but no window buttons, holding a framed
 * caption and a bar that starts at position 0 with a range of 0 to 100.
 */
#include "gui/TfrmProgressBar.h"

#include "gui/CentraJanela.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmProgressBar::TfrmProgressBar(QWidget* principal)
    : QWidget(principal, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ProgressBar1_(new QProgressBar) {
    setWindowTitle(QStringLiteral("Processando"));
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* conteudo = new QVBoxLayout(painel);
    conteudo->addWidget(new QLabel(QStringLiteral("Progresso:")));
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setValue(0);
    conteudo->addWidget(ProgressBar1_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(painel);
    resize(366, 91);
    // Called after resize, so the window already has its 366×91 size when it is placed over the
    // main window.
    CentraJanela(this, principal);
}
