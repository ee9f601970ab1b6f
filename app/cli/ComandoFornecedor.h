#pragma once

#include "app/cli/Comando.h"
#include "app/cli/RespostasCli.h"

// `fornecedor adicionar|alterar|listar|remover`: the supplier register, with the screen's checks
// and messages. Each change ends with one line saying what was done.
class ComandoFornecedor : public Comando {
public:
    QString nome() const override { return QStringLiteral("fornecedor"); }
    QString descricao() const override {
        return QStringLiteral("cadastra, altera, lista e remove fornecedores");
    }
    QStringList sintaxe() const override;
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;

private:
    RespostasCli respostas_;
};
