#pragma once

#include "app/cli/Comando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/RespostasCli.h"

// `readequacao importar|listar|valor|exportar`: the lot value readjustment of the proposal screen.
// importar reads a request (the replacement of existing lines is answered by --sim / --nao);
// listar shows each lot with its value to readjust, its lines and their sum; valor types the unit
// value of one line; exportar checks the lots and writes the answer (the question about sums
// below the lot's value is answered by --sim / --nao).
class ComandoReadequacao : public Comando {
public:
    QString nome() const override { return QStringLiteral("readequacao"); }
    QString descricao() const override {
        return QStringLiteral(
            "readequação do valor dos lotes: importa o pedido, digita e exporta a resposta");
    }
    QStringList sintaxe() const override;
    QString observacao() const override { return kAjudaIndicacaoProposta; }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;

private:
    int importa(ContextoCli& ctx);
    int lista(ContextoCli& ctx);
    int valor(ContextoCli& ctx);
    int exporta(ContextoCli& ctx);

    RespostasCli respostas_;
};
