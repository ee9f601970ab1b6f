/*
 * Builds the program's icon in code: each of five sizes is painted afresh on a transparent pixmap,
 * and all of them share one drawing in 64-unit coordinates.
 */
#include "gui/IconePrograma.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Drawn on a 64-unit square: a blue tile, a white sheet with lines and a green tick.
QPixmap desenha(int lado) {
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling lets every size reuse the same coordinates: at 16 pixels, one unit is a quarter
    // pixel.
    p.scale(lado / 64.0, lado / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x9a));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16, 10, 32, 44));
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xbd), 3));
    for (int y : {20, 28, 36})
        p.drawLine(22, y, 42, y);
    p.setPen(QPen(QColor(0x2e, 0x9e, 0x44), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tique;
    tique.moveTo(30, 44);
    tique.lineTo(37, 51);
    tique.lineTo(54, 32);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tique);
    return imagem;
}

} // namespace

QIcon IconePrograma() {
    QIcon icone;
    for (int lado : {16, 32, 48, 64, 128})
        icone.addPixmap(desenha(lado));
    return icone;
}
