#pragma once

#include "app/cli/Comando.h"

// `preco PROPOSTA --seq N ...`: types the unit price, the discount, the brand or the GGREM code
// of one item, through the same rules and messages as the entry screen.
class ComandoPreco : public Comando {
public:
    QString nome() const override { return QStringLiteral("preco"); }
    QString descricao() const override {
        return QStringLiteral("grava o valor unitário, o desconto, a marca ou o código GGREM de um item");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral(
            "preco --ano ANO --processo NUMERO --municipio CODIGO --entidade CODIGO --documento "
            "CPF/CNPJ --seq N [--sub-item X] [--valor V | --desconto D | --sem-valor] "
            "[--marca M] [--ggrem G]")};
    }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;
};
