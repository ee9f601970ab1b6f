#pragma once

#include "app/cli/Comando.h"

// `cifra C|D VALOR`: scrambles or unscrambles one interchange value with the configured key.
class ComandoCifra : public Comando {
public:
    QString nome() const override { return QStringLiteral("cifra"); }
    QString uso() const override { return QStringLiteral("cifra C|D VALOR"); }
    int executa(ContextoCli& ctx) override;
};
