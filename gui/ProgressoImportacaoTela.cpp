#include "gui/ProgressoImportacaoTela.h"

#include <QLabel>
#include <QProgressBar>

ProgressoImportacao::Observador ObservadorProgressoTela(QLabel* rotulo, QProgressBar* barra) {
    return [rotulo, barra](const QString& acao, int posicao, int maximo) {
        // An empty range shows an empty bar, not the busy animation.
        const int fim = std::max(maximo, 1);
        const bool novoPasso = acao != rotulo->text() || fim != barra->maximum();
        const int antes = barra->value() * 100 / std::max(barra->maximum(), 1);
        rotulo->setText(acao);
        barra->setRange(0, fim);
        barra->setValue(posicao);
        // Repainting for every row would cost more than writing it: only new steps and whole
        // percents.
        if (novoPasso || posicao * 100 / fim != antes) {
            rotulo->repaint();
            barra->repaint();
        }
    };
}
