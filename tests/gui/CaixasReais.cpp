/*
 * TeclasNasCaixas polls every 10 ms for the active modal QMessageBox. When one is visible and
 * holds the focus, it records the box's title, text, icon, default and focused captions, then
 * presses the next key on the focused control.
 */
#include "CaixasReais.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

TeclasNasCaixas::TeclasNasCaixas(QList<Qt::Key> teclas) : teclas_(std::move(teclas)) {
    QObject::connect(&vigia_, &QTimer::timeout, [this] { procura(); });
    vigia_.start(10);
}

void TeclasNasCaixas::procura() {
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Until a box is shown and its own control has the focus, the tick does nothing and the key
    // waits for a later tick.
    if (!caixa || !caixa->isVisible() || teclas_.isEmpty() ||
        !caixa->isAncestorOf(QApplication::focusWidget()))
        return;
    const auto* foco = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    vistas.append({caixa->windowTitle(), caixa->text(), caixa->icon(),
                   caixa->defaultButton() ? caixa->defaultButton()->text() : QString(),
                   foco ? foco->text() : QString()});
    QTest::keyClick(QApplication::focusWidget(), teclas_.takeFirst());
}
