#pragma once

#include "app/cli/Comando.h"
#include "app/cli/RespostasCli.h"

// `marca adicionar|listar|remover`: the brand catalogue, with the screen's checks and messages.
// Each change ends with one line saying what was done.
class ComandoMarca : public Comando {
public:
    QString nome() const override { return QStringLiteral("marca"); }
    QString descricao() const override { return QStringLiteral("cadastra, lista e remove marcas"); }
    QStringList sintaxe() const override {
        return {QStringLiteral("marca adicionar MARCA"), QStringLiteral("marca listar"),
                QStringLiteral("marca remover MARCA --sim|--nao")};
    }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;

private:
    RespostasCli respostas_;
};
