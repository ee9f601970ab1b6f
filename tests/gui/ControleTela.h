#pragma once

#include <QObject>
#include <gtest/gtest.h>

// A control of a screen by its name (objectName): the tests reach the controls a screen keeps to
// itself as the accessibility tools do. A missing one fails the test.
template <class Controle> Controle* ControleTela(const QObject* tela, const char* nome) {
    auto* controle = tela->findChild<Controle*>(QLatin1String(nome));
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
}
