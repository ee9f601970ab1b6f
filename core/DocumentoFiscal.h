#pragma once

#include <QString>

// Brazilian tax documents of a supplier: CPF (natural person, 11 digits) and CNPJ (legal
// person, 14 characters). Both checks first drop the punctuation with RemovePontuacao.

// The text without ".", ",", "-", "/" and blanks.
QString RemovePontuacao(const QString& texto);

// True when the CPF's two check digits are right. Eleven equal digits are refused.
// A character that is not a digit raises the integer conversion error.
bool CpfValido(const QString& documento);

// True when the CNPJ's two check digits are right. Besides the numeric CNPJ, the first twelve
// characters may be upper-case letters (the alphanumeric CNPJ issued since July 2026): each
// character counts as its code minus 48. The check digits stay numeric. Fourteen equal digits
// are refused. Any other character raises the integer conversion error.
bool CnpjValido(const QString& documento);

// A stored CPF (11 characters) or CNPJ (14) with its usual punctuation, for messages and lists;
// any other length as stored.
QString DocumentoFormatado(const QString& documento);
