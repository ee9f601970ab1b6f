#pragma once

#include <QString>

// A CPF/CNPJ as typed on the command line ("11.222.333/0001-81") in the form the register
// stores it: without punctuation, letters (alphanumeric CNPJ) in upper case.
QString DocumentoDigitado(const QString& texto);

// A stored CPF (11 characters) or CNPJ (14) with its usual punctuation, for messages; any other
// length as stored.
QString DocumentoFormatado(const QString& documento);
