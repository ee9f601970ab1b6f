/*
 * Centres the window's own size on the frame of the top-level window of `sobre`, or on the primary
 * screen's available area; only its position changes.
 */
#include "gui/CentraJanela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentraJanela(QWidget* janela, const QWidget* sobre) {
    const QRect area =
        sobre ? sobre->window()->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    QRect destino(QPoint(), janela->size());
    destino.moveCenter(area.center());
    janela->move(destino.topLeft());
}
