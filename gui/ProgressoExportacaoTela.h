#pragma once

#include "services/ProgressoExportacao.h"

#include <QPointer>

class QWidget;
class TfrmProgressBar;

// The export's progress in the progress window, centred on the main window of `tela`.
class ProgressoExportacaoTela : public ProgressoExportacao {
public:
    explicit ProgressoExportacaoTela(QWidget* tela);
    ~ProgressoExportacaoTela() override;

    void mostra() override;
    void posicao(int feitos, int total) override;
    void fecha() override;

private:
    QWidget* tela_;
    QPointer<TfrmProgressBar> janela_;
};
