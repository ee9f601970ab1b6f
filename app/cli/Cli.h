#pragma once

#include <QStringList>
#include <QTextStream>

// Runs ofertix-cli with `args` (without the program name); returns the exit code.
int executaCli(const QStringList& args, QTextStream& out, QTextStream& err);
