#pragma once

#include "app/cli/Comando.h"

// `fornecedor adicionar|alterar|listar|remover`: the supplier register, with the screen's checks
// and messages.
class ComandoFornecedor : public Comando {
public:
    QString nome() const override { return QStringLiteral("fornecedor"); }
    QString uso() const override {
        return QStringLiteral(
            "fornecedor adicionar|alterar|listar|remover [--documento DOC] [--novo-documento DOC] "
            "[--nome NOME] [--natureza fisica|juridica] [--tipo Outros|ME|EPP] [--fantasia T] [--endereco T] "
            "[--complemento T] [--bairro T] [--cep T] [--cidade T] [--rg-ie T] [--fone T] [--email T] "
            "[--site T] [--obs T] [--timbre-superior MM] [--timbre-inferior MM] [--assinatura sim|nao] "
            "[--sim|--nao]");
    }
    int executa(ContextoCli& ctx) override;
};
