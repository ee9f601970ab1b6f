/*
 * Builds the general text of a double from DecimalArredondado's sign, digit string and exponent,
 * where the exponent is the decimal place of the first digit. The exponent alone picks fixed
 * notation (from -5 to 14) or exponent notation.
 */
#include "core/TextoGeralNumero.h"

#include "core/DecimalArredondado.h"

namespace {

constexpr int kDigitosSignificativos = 15;
constexpr int kMenorExpoenteFixo = -5; // 0.00001

// Digits "25" at exponent -1 give "0,25"; "125" at 1 split into "12" and "5", giving "12,5"; "12"
// at 3 is padded to "1200".
QString notacaoFixa(const QByteArray& digitos, int expoente) {
    if (expoente < 0)
        return "0," + QString(-expoente - 1, '0') + QString::fromLatin1(digitos);
    QString inteiro = QString::fromLatin1(digitos.left(expoente + 1));
    inteiro += QString(expoente + 1 - inteiro.size(), '0');
    const QByteArray fracao = digitos.mid(expoente + 1);
    return fracao.isEmpty() ? inteiro : inteiro + ',' + QString::fromLatin1(fracao);
}

QString notacaoExponencial(const QByteArray& digitos, int expoente) {
    QString texto = QString(QChar::fromLatin1(digitos[0]));
    if (digitos.size() > 1)
        texto += ',' + QString::fromLatin1(digitos.mid(1));
    return texto + 'E' + QString::number(expoente);
}

} // namespace

QString TextoGeralNumero(double valor) {
    const DecimalArredondado d = DecimalArredondado::de(valor);
    if (d.ehZero())
        return QStringLiteral("0");
    const bool fixa = d.expoente < kDigitosSignificativos && d.expoente >= kMenorExpoenteFixo;
    const QString texto =
        fixa ? notacaoFixa(d.digitos, d.expoente) : notacaoExponencial(d.digitos, d.expoente);
    return d.negativo ? '-' + texto : texto;
}
