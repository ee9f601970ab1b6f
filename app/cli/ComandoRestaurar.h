#pragma once

#include "app/cli/Comando.h"

// `restaurar ARQUIVO`: the proposal restore of the desktop program, its steps printed as they
// run. Replacing an existing proposal and registering an unknown supplier are answered by
// --sim / --nao.
class ComandoRestaurar : public Comando {
public:
    QString nome() const override { return QStringLiteral("restaurar"); }
    QString uso() const override { return QStringLiteral("restaurar ARQUIVO [--sim|--nao]"); }
    int executa(ContextoCli& ctx) override;
};
