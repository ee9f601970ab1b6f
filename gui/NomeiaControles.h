#pragma once

#include <QObject>
#include <initializer_list>
#include <utility>

// Gives each control of a screen its name (objectName), by which the tests and the accessibility
// tools find the controls a screen keeps to itself.
inline void NomeiaControles(std::initializer_list<std::pair<const char*, QObject*>> controles) {
    for (const auto& [nome, controle] : controles)
        controle->setObjectName(QLatin1String(nome));
}
