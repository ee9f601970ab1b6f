/*
 * Draws a bold footer strip under a QTableView, right-aligning the texts kept per column in
 * textos_ inside each column's current on-screen span. The constructor repaints the strip whenever
 * the grid's header sections are resized or moved or the grid scrolls sideways. paintEvent
 * recomputes every cell from the header's viewport positions, offset by where the grid's viewport
 * starts relative to this widget.
 */
#include "gui/proposta/RodapeGrade.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace {

constexpr int kMargem = 5;

} // namespace

RodapeGrade::RodapeGrade(QTableView* grade, QWidget* parent) : QWidget(parent), grade_(grade) {
    QFont negrito = font();
    negrito.setBold(true);
    setFont(negrito);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The footer keeps no column geometry of its own, so a repaint is enough to follow the grid.
    auto repinta = [this] { update(); };
    connect(grade->horizontalHeader(), &QHeaderView::sectionResized, this, repinta);
    connect(grade->horizontalHeader(), &QHeaderView::sectionMoved, this, repinta);
    connect(grade->horizontalScrollBar(), &QScrollBar::valueChanged, this, repinta);
}

void RodapeGrade::defineTexto(int coluna, const QString& texto) {
    // An empty text removes the key, so paintEvent never visits that column.
    if (texto.isEmpty())
        textos_.remove(coluna);
    else
        textos_[coluna] = texto;
    update();
}

QSize RodapeGrade::sizeHint() const {
    // One text line plus a margin above and below; with a font height of 15 the strip is 15 + 2*5
    // = 25 pixels high.
    return {100, fontMetrics().height() + 2 * kMargem};
}

void RodapeGrade::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    p.setPen(palette().color(QPalette::ButtonText));
    const QHeaderView* cabecalho = grade_->horizontalHeader();
    // Columns are placed on the grid's viewport; this row starts where the grid does.
    const int inicio = mapFromGlobal(grade_->viewport()->mapToGlobal(QPoint(0, 0))).x();
    for (auto it = textos_.cbegin(); it != textos_.cend(); ++it) {
        // A hidden column still has a header section, so it is skipped or its text would be drawn
        // over its neighbours.
        if (grade_->isColumnHidden(it.key()))
            continue;
        const QRect celula(inicio + cabecalho->sectionViewportPosition(it.key()), 0,
                           cabecalho->sectionSize(it.key()), height());
        p.drawText(celula.adjusted(kMargem, 0, -kMargem, 0), Qt::AlignRight | Qt::AlignVCenter, it.value());
    }
}
