#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

// Text to value conversions as a Brazilian Windows system does them, with its Portuguese
// messages, so that files and typed values are read the same whatever this machine's locale.
// Each refuses by throwing Erro.

// Digits with "," as the decimal mark, an optional sign and exponent ("12,5", "-,5", "1,5E-6");
// blanks around are ignored; "." is not accepted. Fails with "'texto' não é um valor de ponto
// flutuante válido".
double TextoParaDouble(const QString& texto);

// Decimal digits with an optional sign, within 32 bits; blanks around are ignored. Fails with
// "'texto' não é um valor inteiro válido".
int TextoParaInteiro(const QString& texto);

// The hexadecimal digits `digitos` (either letter case) as a number. The failure names the text
// with the "$" hexadecimal prefix it is converted with: "'$G1' não é um valor inteiro válido".
int InteiroHexadecimal(QByteArrayView digitos);

// A short date "dd/mm/yyyy" (one-digit day and month accepted), optionally followed by a time
// "hh:nn[:ss]" as date-time texts carry it, or nothing.
std::optional<QDate> LeData(const QString& texto);
// LeData, failing with "'texto' não é uma data válida".
QDate TextoParaData(const QString& texto);
// The short date "dd/mm/yyyy".
QString TextoData(QDate data);
