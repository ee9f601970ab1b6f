#pragma once

#include "app/cli/Comando.h"

// ofertix-cli imprimir: writes the written proposal (the item or the lot report, as the process
// is judged) as a PDF file, with the page total on every page. The proposal is named by
// --ano --processo --municipio --entidade --documento; only an exported proposal is printed.
class ComandoImprimir : public Comando {
public:
    QString nome() const override { return QStringLiteral("imprimir"); }
    QString uso() const override {
        return QStringLiteral("imprimir --ano ANO --processo PROCESSO --municipio CODIGO --entidade CODIGO "
                              "--documento CPF_CNPJ --pdf ARQUIVO [--sem-detalhe] [--sem-cota-principal]\n"
                              "                        grava a proposta impressa em PDF");
    }
    int executa(ContextoCli& ctx) override;
};
