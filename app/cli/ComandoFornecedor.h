#pragma once

#include "app/cli/ComandoBanco.h"

// `fornecedor adicionar|alterar|listar|remover`: the supplier register, with the screen's checks
// and messages. Each change ends with one line saying what was done.
class ComandoFornecedor : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("fornecedor"); }
    QString descricao() const override {
        return QStringLiteral("cadastra, altera, lista e remove fornecedores");
    }
    QStringList sintaxe() const override;
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    QString documento_; // the supplier the action names; empty for adicionar and listar
};
