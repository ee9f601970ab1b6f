#pragma once

#include "app/cli/Comando.h"

// ofertix-cli verificar: the database start-up of the desktop program without its window —
// opens (or creates) the database of the data folder, brings older tables up to date and checks
// the version registry, printing every message the start-up would show, in order, and at the
// end where the database that is ready lies. Exit 0 when the program may run, 1 otherwise.
class ComandoVerificar : public Comando {
public:
    QString nome() const override { return QStringLiteral("verificar"); }
    QString descricao() const override {
        return QStringLiteral("abre ou cria o banco de dados, atualiza as tabelas e confere a versão");
    }
    QStringList sintaxe() const override { return {QStringLiteral("verificar")}; }
    void declara(OpcoesComando&) override {}
    int executa(ContextoCli& ctx) override;
};
