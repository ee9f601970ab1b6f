/*
 * Turns a double into its significant decimal digits and the power of ten of the first one, then
 * rounds those digits at a chosen number of decimal places by working on the text alone. `de`
 * fills the struct once, `escalado` reads it and calls `incrementa` when the first dropped digit
 * carries.
 */
#include "core/DecimalArredondado.h"

#include <QString>
#include <cmath>

namespace {

// Adds one to a string of decimal digits.
QByteArray incrementa(QByteArray digitos) {
    // Carries from the right: "199" becomes "200", and an all-nines text such as "99" becomes
    // "100" through the prepended '1'.
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return digitos;
        }
        digitos[i] = '0';
    }
    return '1' + digitos;
}

} // namespace

DecimalArredondado DecimalArredondado::de(double valor) {
    DecimalArredondado d;
    // Zero, infinities and NaN keep empty digits, which `ehZero` reads as zero, so `escalado`
    // gives "0".
    if (valor == 0 || !std::isfinite(valor))
        return d;
    d.negativo = valor < 0;
    // "d.dddddddddddddde+XX": 15 significant digits, correctly rounded.
    const QByteArray texto = QByteArray::number(std::fabs(valor), 'e', 14);
    const qsizetype e = texto.indexOf('e');
    // 1.005 prints as "1.00500000000000e+00": digits "100500000000000" and exponent 0, then the
    // trailing zeros are chopped to "1005".
    d.digitos = texto.left(e).replace(".", "");
    d.expoente = texto.mid(e + 1).toInt();
    while (d.digitos.endsWith('0'))
        d.digitos.chop(1);
    return d;
}

QByteArray DecimalArredondado::escalado(int decimais) const {
    // 1.005 with 2 decimals gives e = 2 and inteiro "100", and digitos[3] is '5', so the result is
    // "101".
    const int e = expoente + decimais; // power of ten of the first digit once scaled
    if (ehZero() || e < -1)
        return "0";
    // The first digit is the first one dropped: 0.004 with 2 decimals gives e = -3 + 2 = -1, and
    // '4' rounds to "0".
    if (e == -1)
        return digitos[0] >= '5' ? "1" : "0";
    QByteArray inteiro = digitos.left(e + 1);
    // Pads when there are fewer digits than places: 12 (digits "12", exponent 1) with 2 decimals
    // gives "1200".
    if (inteiro.size() < e + 1)
        inteiro.append(QByteArray(e + 1 - inteiro.size(), '0'));
    if (digitos.size() > e + 1 && digitos[e + 1] >= '5')
        inteiro = incrementa(inteiro);
    return inteiro;
}
