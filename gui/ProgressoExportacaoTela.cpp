/*
 * Progress window driven by the export service. mostra creates the window on demand over the
 * top-level window of tela and resets the bar to zero. posicao updates the bar's range and value.
 * fecha deletes the window, and the destructor calls fecha, so the window goes away even when the
 * export throws.
 */
#include "gui/ProgressoExportacaoTela.h"

#include "gui/TfrmProgressBar.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <algorithm>

ProgressoExportacaoTela::ProgressoExportacaoTela(QWidget* tela) : tela_(tela) {}

ProgressoExportacaoTela::~ProgressoExportacaoTela() {
    fecha();
}

void ProgressoExportacaoTela::mostra() {
    // An existing window is reused. After fecha the QPointer is null, so the next mostra creates a
    // new one.
    if (!janela_)
        janela_ = new TfrmProgressBar(tela_->window());
    janela_->barra()->setValue(0);
    janela_->show();
    janela_->raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressoExportacaoTela::posicao(int feitos, int total) {
    if (!janela_)
        return;
    QProgressBar* barra = janela_->barra();
    if (barra->maximum() != total)
        barra->setRange(0, std::max(total, 1));
    barra->setValue(feitos);
    // The window is drawn while the file is written, without letting the user act meanwhile.
    if (feitos == 0 || feitos == total || feitos % 50 == 0)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressoExportacaoTela::fecha() {
    // Deleting through a null QPointer does nothing, so a second fecha is harmless.
    delete janela_.data();
}
