#pragma once

#include "app/cli/Comando.h"

// `imprimir PROPOSTA --pdf ARQUIVO`: writes the written proposal (the item or the lot report, as
// the process is judged) as a PDF file with the page total on every page. Only an exported
// proposal is printed.
class ComandoImprimir : public Comando {
public:
    QString nome() const override { return QStringLiteral("imprimir"); }
    QString descricao() const override {
        return QStringLiteral("grava a proposta impressa em um arquivo PDF");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral("imprimir --ano ANO --processo NUMERO --municipio CODIGO --entidade CODIGO "
                               "--documento CPF/CNPJ --pdf ARQUIVO [--sem-detalhe] [--sem-cota-principal]")};
    }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;
};
