#pragma once

#include "app/cli/ComandoBanco.h"

// `restaurar ARQUIVO`: the proposal restore of the desktop program, its steps printed as they
// run. Replacing an existing proposal and registering an unknown supplier are answered by
// --sim / --nao.
class ComandoRestaurar : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("restaurar"); }
    QString descricao() const override {
        return QStringLiteral("restaura uma proposta de um arquivo XML exportado");
    }
    QStringList sintaxe() const override { return {QStringLiteral("restaurar ARQUIVO [--sim|--nao]")}; }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;
};
