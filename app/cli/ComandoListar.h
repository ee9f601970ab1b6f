#pragma once

#include "app/cli/Comando.h"

// `listar [--json]`: the proposals, newest year and process first, one per line with their
// supplier, kind, exported flag, total and the options that name each one in the other commands.
class ComandoListar : public Comando {
public:
    QString nome() const override { return QStringLiteral("listar"); }
    QString descricao() const override {
        return QStringLiteral("lista as propostas importadas, com o total de cada uma");
    }
    QStringList sintaxe() const override { return {QStringLiteral("listar [--json]")}; }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;
};
