#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// A number as a person types it: the Brazilian way ("1.234,56", "1234,56") or with a plain decimal
// point ("1234.56"). A lone "." is a decimal point; "." groups thousands only beside a ",", or
// when it appears more than once ("1.234.567"). Blanks around are ignored; an empty text is no
// number (nullopt). Anything else is refused with Erro.
std::optional<double> LeNumeroDigitado(const QString& texto);

// Digits with one or more groups of three after dots and nothing else ("1.234", "-1.234.567"):
// a number whose dots could all be thousands separators.
bool SoGruposDeMilhar(QStringView texto);
