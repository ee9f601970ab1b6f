/*
 * Tests where AbreFormulario places new forms in an MDI area, and that it opens a form again after
 * the previous one is deleted.
 */
#include "gui/AbreFormulario.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

TEST(AbreFormulario, TopoDeUmaJanelaNova) {
    struct Caso {
        int altura, topo, esperado;
    };
    // A height above 400 gives 1. From 301 to 400 the top is capped at 10 (50 gives 10, 5 stays
    // 5). Up to 300 the given top is kept.
    const Caso casos[] = {
        {401, 50, 1}, {401, 5, 1}, {400, 50, 10}, {300, 50, 50}, {350, 5, 5}, {301, 11, 10}, {350, 10, 10},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TopoVertical(c.altura, c.topo), c.esperado) << c.altura << " " << c.topo;
}

TEST(AbreFormulario, JanelaAltaAbreNoTopo) {
    QMdiArea area;
    area.resize(1000, 900);
    area.show();
    QPointer<TKivFormulario> alta;
    AbreFormulario(&area, alta);
    ASSERT_FALSE(alta.isNull());
    alta->fecha();
    // Deferred deletion is flushed so the QPointer becomes null, as the next open requires.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(alta.isNull());

    // A new one, of 600 pixels: its frame is taller than 400 and goes to the top.
    struct Alta : TKivFormulario {
        Alta() { resize(300, 600); }
    };
    QPointer<Alta> outra;
    AbreFormulario(&area, outra);
    QMdiSubWindow* moldura = area.subWindowList().front();
    EXPECT_EQ(moldura->y(), 1);
    EXPECT_EQ(outra->size(), QSize(300, 600));
    EXPECT_TRUE(moldura->isVisible());
}
