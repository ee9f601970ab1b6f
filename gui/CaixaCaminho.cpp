/*
 * Paints the elided path itself only when it must; otherwise QLineEdit paints as usual, and
 * areaTexto keeps the elided text where the line edit would draw its own.
 */
#include "gui/CaixaCaminho.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

CaixaCaminho::CaixaCaminho(QWidget* parent) : QLineEdit(parent) {
    // Every change of text, typed or set by code, refreshes the tooltip.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& texto) { setToolTip(texto); });
}

QRect CaixaCaminho::areaTexto() const {
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QMargins margens = textMargins();
    // The line edit keeps a small margin of its own inside the contents rectangle.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &opcao, this)
        .adjusted(margens.left() + 2, margens.top(), -margens.right() - 2, -margens.bottom());
}

QString CaixaCaminho::textoVisivel() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, areaTexto().width());
}

void CaixaCaminho::paintEvent(QPaintEvent* evento) {
    const QString visivel = textoVisivel();
    // With the focus, or when the whole path fits, the line edit paints normally, so the caret and
    // selection stay visible.
    if (hasFocus() || visivel == text()) {
        QLineEdit::paintEvent(evento);
        return;
    }
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    QPainter pintor(this);
    // The frame is drawn first, then the elided text in the colour of the enabled or disabled
    // state.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &pintor, this);
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    pintor.drawText(areaTexto(), Qt::AlignVCenter | Qt::AlignLeft, visivel);
}
