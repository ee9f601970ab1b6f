/*
 * Helpers for opening screens in an MDI area: they find the frame already holding a widget and
 * bring it forward, or frame a new widget at its client size, centred in the viewport, and move a
 * tall frame towards the top.
 */
#include "gui/AbreFormulario.h"

#include <QMdiSubWindow>

QMdiSubWindow* MolduraAberta(QMdiArea* area, QWidget* janela) {
    if (!janela)
        return nullptr;
    for (QMdiSubWindow* moldura : area->subWindowList())
        if (moldura->widget() == janela)
            return moldura;
    return nullptr;
}

void TrazParaFrente(QMdiArea* area, QMdiSubWindow* moldura) {
    if (moldura->isMinimized())
        moldura->showNormal();
    else
        moldura->raise();
    area->setActiveSubWindow(moldura);
}

QMdiSubWindow* MostraFilha(QMdiArea* area, QWidget* janela, Qt::WindowFlags borda) {
    // A screen sized in its constructor keeps that client area; any other gets its preferred size.
    const QSize cliente = janela->testAttribute(Qt::WA_Resized) ? janela->size() : janela->sizeHint();
    QMdiSubWindow* moldura = area->addSubWindow(janela, borda);
    moldura->resize(cliente.grownBy(moldura->contentsMargins()));
    const QSize livre = area->viewport()->size() - moldura->size();
    // A frame larger than the viewport is pinned at 0 rather than pushed off the top or left.
    moldura->move(std::max(0, livre.width() / 2), std::max(0, livre.height() / 2));
    moldura->show();
    return moldura;
}

// Example: height 450 gives 1; height 350 with top 40 gives 10; any frame up to 300 high keeps its
// top.
int TopoVertical(int altura, int topo) {
    if (altura > 400)
        return 1;
    if (topo > 10 && altura > 300)
        return 10;
    return topo;
}

void PosicionaVertical(QMdiSubWindow* moldura) {
    moldura->move(moldura->x(), TopoVertical(moldura->height(), moldura->y()));
}
