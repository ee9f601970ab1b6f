#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the system's Python 3 (Debian's, with its python3-openpyxl) on a script of the tests, as
// a user's other program would touch a file; the test fails when it does not end well.
void RodaPython(const QString& script, const QStringList& argumentos);

// The sheet `planilha` as a user leaves it after `edicoes` in another program: the edits that
// tests/support/edita_planilha.py describes.
QByteArray EditaPlanilha(const QByteArray& planilha, const QStringList& edicoes);
