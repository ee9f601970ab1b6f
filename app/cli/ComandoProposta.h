#pragma once

#include "app/cli/Comando.h"

// `proposta PROPOSTA`: the header, every item with its calculated values, the lots and the
// proposal total, as the entry screen computes them.
class ComandoProposta : public Comando {
public:
    QString nome() const override { return QStringLiteral("proposta"); }
    QString descricao() const override {
        return QStringLiteral("mostra uma proposta: cabeçalho, itens, lotes e total");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral("proposta --ano ANO --processo NUMERO --municipio CODIGO --entidade CODIGO "
                               "--documento CPF/CNPJ")};
    }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;
};
