/*
 * Parses the pattern into a Padrao and rounds the value's decimal digits as text at the pattern's
 * maximum decimal places. It then splits those digits into an integer part and a fraction, pads or
 * trims each to the pattern's minimums, groups thousands and wraps the result in the prefix and
 * suffix.
 */
#include "core/FormataNumero.h"

#include "core/DecimalArredondado.h"

namespace {

bool ehCasaDoNumero(QChar c) {
    return c == '0' || c == '#' || c == ',' || c == '.';
}

struct Padrao {
    QString prefixo;
    QString sufixo;
    int inteirosMinimos = 0; // places from the first "0" of the integer part to the decimal mark
    int decimaisMinimos = 0; // decimal places up to the last "0"
    int decimaisMaximos = 0;
    bool agrupa = false;

    // Only the first run of digit places counts: "R$ #,##0.00%" gives the prefix "R$ " and the
    // suffix "%".
    explicit Padrao(const QString& texto) {
        qsizetype inicio = 0;
        while (inicio < texto.size() && !ehCasaDoNumero(texto[inicio]))
            ++inicio;
        qsizetype fim = inicio;
        while (fim < texto.size() && ehCasaDoNumero(texto[fim]))
            ++fim;
        prefixo = texto.left(inicio);
        sufixo = texto.mid(fim);
        bool naParteDecimal = false;
        for (qsizetype i = inicio; i < fim; ++i) {
            const QChar c = texto[i];
            if (c == '.') {
                naParteDecimal = true;
            } else if (c == ',') {
                // A "," after the decimal mark neither asks for grouping nor adds a place.
                agrupa = agrupa || !naParteDecimal;
            } else if (naParteDecimal) {
                ++decimaisMaximos;
                if (c == '0')
                    decimaisMinimos = decimaisMaximos;
            } else if (c == '0' || inteirosMinimos > 0) {
                // A "#" before the first "0" is not counted, but every place after that "0" is:
                // "#,##0" gives 1.
                ++inteirosMinimos;
            }
        }
    }
};

QString agrupaMilhares(const QString& inteiro) {
    QString agrupado;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        // A dot goes before each position that leaves a multiple of three digits: "1234567"
        // becomes "1.234.567".
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            agrupado += '.';
        agrupado += inteiro[i];
    }
    return agrupado;
}

} // namespace

QString FormataNumero(double valor, const QString& padrao) {
    const Padrao p(padrao);
    const DecimalArredondado decimal = DecimalArredondado::de(valor);
    QString digitos = QString::fromLatin1(decimal.escalado(p.decimaisMaximos));
    // When rounding leaves only "0", no sign is printed, so -0.004 with "0.00" prints "0,00".
    const bool negativo = decimal.negativo && digitos != "0";
    // Left-pads to at least the decimal places: 0.05 with 2 decimals gives "5", which becomes
    // "05".
    if (digitos.size() < p.decimaisMaximos)
        digitos = QString(p.decimaisMaximos - digitos.size(), '0') + digitos;

    QString inteiro = digitos.left(digitos.size() - p.decimaisMaximos);
    // Leading zeros are dropped so that inteirosMinimos alone decides them: "#.##" prints 0.5 as
    // ",5".
    while (inteiro.startsWith('0'))
        inteiro.remove(0, 1);
    if (inteiro.size() < p.inteirosMinimos)
        inteiro = QString(p.inteirosMinimos - inteiro.size(), '0') + inteiro;
    QString fracao = digitos.right(p.decimaisMaximos);
    // Trailing zeros are cut down to decimaisMinimos: "0.0##" prints 1.5 as "1,5".
    while (fracao.size() > p.decimaisMinimos && fracao.endsWith('0'))
        fracao.chop(1);

    QString texto = negativo ? QStringLiteral("-") : QString();
    texto += p.prefixo;
    texto += p.agrupa ? agrupaMilhares(inteiro) : inteiro;
    if (!fracao.isEmpty())
        texto += ',' + fracao;
    return texto + p.sufixo;
}
