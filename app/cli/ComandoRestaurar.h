#pragma once

#include "app/cli/Comando.h"
#include "app/cli/RespostasCli.h"

// `restaurar ARQUIVO`: the proposal restore of the desktop program, its steps printed as they
// run. Replacing an existing proposal and registering an unknown supplier are answered by
// --sim / --nao.
class ComandoRestaurar : public Comando {
public:
    QString nome() const override { return QStringLiteral("restaurar"); }
    QString descricao() const override {
        return QStringLiteral("restaura uma proposta de um arquivo XML exportado");
    }
    QStringList sintaxe() const override { return {QStringLiteral("restaurar ARQUIVO [--sim|--nao]")}; }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;

private:
    RespostasCli respostas_;
};
