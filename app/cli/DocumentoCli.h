#pragma once

#include "core/DocumentoFiscal.h"

#include <QString>

// A CPF/CNPJ as typed on the command line ("11.222.333/0001-81") in the form the register
// stores it: without punctuation, letters (alphanumeric CNPJ) in upper case.
QString DocumentoDigitado(const QString& texto);
