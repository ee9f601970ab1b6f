#pragma once

#include <QString>
#include <QStringList>

// Runs the system's Python 3 (Debian's, with its python3-openpyxl) on a script of the tests, as
// a user's other program would touch a file; the test fails when it does not end well.
void RodaPython(const QString& script, const QStringList& argumentos);
