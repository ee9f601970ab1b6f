#pragma once

#include "app/cli/Comando.h"

// `cifra C|D VALOR`: scrambles or unscrambles one interchange value with the configured key.
class ComandoCifra : public Comando {
public:
    QString nome() const override { return QStringLiteral("cifra"); }
    QString descricao() const override {
        return QStringLiteral("cifra ou decifra um valor dos arquivos de proposta com a chave configurada");
    }
    QStringList sintaxe() const override { return {QStringLiteral("cifra C|D VALOR")}; }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;
};
