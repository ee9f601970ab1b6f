#pragma once

#include "app/cli/ComandoBanco.h"

// `marca adicionar|listar|remover`: the brand catalogue, with the screen's checks and messages.
// Each change ends with one line saying what was done.
class ComandoMarca : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("marca"); }
    QString descricao() const override { return QStringLiteral("cadastra, lista e remove marcas"); }
    QStringList sintaxe() const override {
        return {QStringLiteral("marca adicionar MARCA"), QStringLiteral("marca listar"),
                QStringLiteral("marca remover MARCA --sim|--nao")};
    }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;
};
