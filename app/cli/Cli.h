#pragma once

#include <QStringList>
#include <QTextStream>

// Runs ofertix-cli with `args` (without the program name); returns the exit code:
// 0 success, 1 refusal or error, 2 bad usage. Help goes to `out`; bad usage prints the usage on
// `err` followed by the "Erro: ..." line.
int executaCli(const QStringList& args, QTextStream& out, QTextStream& err);
