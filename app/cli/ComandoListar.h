#pragma once

#include "app/cli/ComandoBanco.h"

// `listar [--json]`: the proposals, newest year and process first, one per line with their
// supplier, kind, exported flag, total and the options that name each one in the other commands.
class ComandoListar : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("listar"); }
    QString descricao() const override {
        return QStringLiteral("lista as propostas importadas, com o total de cada uma");
    }
    QStringList sintaxe() const override { return {QStringLiteral("listar [--json]")}; }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;
};
