/*
 * Styles a label as a link by making its font bold and underlined, giving it a hand cursor and
 * taking its text colour from the palette's link colour; clicado fires only when the left button
 * is released inside the label.
 */
#include "gui/RotuloLink.h"

#include <QMouseEvent>

RotuloLink::RotuloLink(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
    setTextFormat(Qt::PlainText);
    QFont fonte = font();
    fonte.setBold(true);
    fonte.setUnderline(true);
    setFont(fonte);
    setCursor(Qt::PointingHandCursor);
    QPalette cores = palette();
    cores.setColor(QPalette::WindowText, palette().color(QPalette::Link));
    setPalette(cores);
}

void RotuloLink::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit clicado();
    QLabel::mouseReleaseEvent(evento);
}
