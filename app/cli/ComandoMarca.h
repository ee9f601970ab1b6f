#pragma once

#include "app/cli/Comando.h"

// `marca adicionar|listar|remover`: the brand catalogue, with the screen's checks and messages.
class ComandoMarca : public Comando {
public:
    QString nome() const override { return QStringLiteral("marca"); }
    QString uso() const override {
        return QStringLiteral("marca adicionar MARCA | listar | remover MARCA [--sim|--nao]");
    }
    int executa(ContextoCli& ctx) override;
};
