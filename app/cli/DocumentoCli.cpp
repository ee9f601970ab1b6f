/*
 * Brings a typed CPF/CNPJ to its stored form by removing punctuation and upper-casing it.
 */
#include "app/cli/DocumentoCli.h"

#include "core/DocumentoFiscal.h"

QString DocumentoDigitado(const QString& texto) {
    return RemovePontuacao(texto).toUpper();
}
