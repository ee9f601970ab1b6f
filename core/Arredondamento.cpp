/*
 * Rounds by splitting the absolute value into whole tens, held exactly in a 64-bit integer, and a
 * remainder below ten that is scaled by 10^decimais and rounded. The double version widens to long
 * double and narrows back.
 */
#include "core/Arredondamento.h"

#include <cmath>
#include <cstdint>

long double ArredondaDecimaisEstendido(int decimais, long double valor) {
    // Beyond 2^62 the tens no longer fit the 64-bit count (and no decimals are left to round).
    if (!std::isfinite(valor) || std::fabs(valor) >= 4.6e18L)
        return valor;
    long double m = 1;
    for (int i = 0; i < decimais; ++i)
        m *= 10;
    const long double a = std::fabs(valor);
    const long double dezenas = std::floor(a / 10);
    const auto tens = static_cast<std::int64_t>(dezenas) * 10;
    // Example: decimais 2, valor 12.345 gives m 100, tens 10 and r about 234.5; the fraction .5 is
    // at least 0.49, so inteiro becomes 235 and the result is 10 + 2.35 = 12.35.
    const long double r = (a / 10 - dezenas) * 10 * m;
    long double inteiro = std::trunc(r);
    if (r - inteiro >= 0.49L)
        inteiro += 1;
    const long double resultado = static_cast<long double>(tens) + inteiro / m;
    return valor < 0 ? -resultado : resultado;
}

double ArredondaDecimais(int decimais, double valor) {
    return static_cast<double>(ArredondaDecimaisEstendido(decimais, valor));
}
