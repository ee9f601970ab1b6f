#pragma once

#include "app/cli/Cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

struct SaidaCli {
    int codigo;
    QString out;
    QString err;
};

// Runs ofertix-cli in-process with `args` and collects what it printed.
inline SaidaCli RodaCli(const QStringList& args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int codigo = executaCli(args, o, e);
    o.flush();
    e.flush();
    return {codigo, out, err};
}
