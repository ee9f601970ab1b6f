#pragma once

#include "app/cli/Comando.h"

// ofertix-cli verificar: the database start-up of the desktop program without its window —
// opens (or creates) the database of the data folder, brings older tables up to date and checks
// the version registry, printing every message the start-up would show, in order.
// Exit 0 when the program may run, 1 otherwise.
class ComandoVerificar : public Comando {
public:
    QString nome() const override { return QStringLiteral("verificar"); }
    QString uso() const override {
        return QStringLiteral(
            "verificar             abre ou cria o banco de dados, atualiza as tabelas e confere a "
            "versão");
    }
    int executa(ContextoCli& ctx) override;
};
