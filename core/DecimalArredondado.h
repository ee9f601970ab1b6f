#pragma once

#include <QByteArray>

// A double as the decimal digits it prints with: at most 15 significant digits (what a double
// holds reliably), so that 1.005 is treated as the 1.005 the user typed and not as the binary
// value just below it.
struct DecimalArredondado {
    bool negativo = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    QByteArray digitos;
    // Power of ten of the first digit: the value is d1,d2d3... x 10^expoente.
    int expoente = 0;

    static DecimalArredondado de(double valor);

    bool ehZero() const { return digitos.isEmpty(); }
    // The digits of |valor| x 10^decimais rounded to a whole number, halves away from zero
    // ("0" when that is zero).
    QByteArray escalado(int decimais) const;
};
