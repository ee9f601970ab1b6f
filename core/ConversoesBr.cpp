#include "core/ConversoesBr.h"

#include "core/Erro.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

[[noreturn]] void falhaInteiro(const QString& texto) {
    GeraErro("'" + texto + "' não é um valor inteiro válido");
}

// The form nearly every number of a file has (a sign, at most 15 digits, one comma, no blanks and
// no exponent), read without the pattern and the copies of the general reading: the digits as a
// whole number are exact in a double, and so is a power of ten up to 10^15, so their quotient is the
// correctly rounded value, the one the general reading gives. Anything else gives no value.
std::optional<double> decimalSimples(const QString& texto) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype tamanho = texto.size();
    qsizetype i = 0;
    const bool negativo = tamanho > 0 && texto.at(0) == u'-';
    if (tamanho > 0 && (texto.at(0) == u'-' || texto.at(0) == u'+'))
        ++i;
    std::int64_t digitos = 0;
    int quantos = 0;
    int casas = 0;
    bool virgula = false;
    for (; i < tamanho; ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            if (++quantos > 15)
                return std::nullopt;
            digitos = digitos * 10 + (c - u'0');
            casas += virgula;
        } else if (c == u',' && !virgula) {
            virgula = true;
        } else {
            return std::nullopt;
        }
    }
    if (quantos == 0)
        return std::nullopt;
    const double valor = static_cast<double>(digitos) / kPotencias[casas];
    return negativo ? -valor : valor;
}

} // namespace

double TextoParaDouble(const QString& texto) {
    if (const std::optional<double> simples = decimalSimples(texto))
        return *simples;
    static const QRegularExpression numero(
        QStringLiteral("^[+-]?([0-9]+,?[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString limpo = texto.trimmed();
    bool ok = numero.match(limpo).hasMatch();
    const double valor = ok ? QString(limpo).replace(',', '.').toDouble(&ok) : 0;
    if (!ok || !std::isfinite(valor))
        GeraErro("'" + texto + "' não é um valor de ponto flutuante válido");
    return valor;
}

int TextoParaInteiro(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+$"));
    const QString limpo = texto.trimmed();
    bool ok = numero.match(limpo).hasMatch();
    const int valor = ok ? limpo.toInt(&ok) : 0;
    if (!ok)
        falhaInteiro(texto);
    return valor;
}

int InteiroHexadecimal(QByteArrayView digitos) {
    const auto falha = [&] { falhaInteiro('$' + QString::fromLatin1(digitos)); };
    if (digitos.isEmpty() || digitos.size() > 7)
        falha();
    int valor = 0;
    for (char c : digitos) {
        const int d = (c >= '0' && c <= '9')   ? c - '0'
                      : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                      : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                               : -1;
        if (d < 0)
            falha();
        valor = valor * 16 + d;
    }
    return valor;
}

std::optional<QDate> LeData(const QString& texto) {
    // A date-time text may carry a time after the date; the tables keep the date alone.
    static const QRegularExpression data(QStringLiteral(
        "^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})(?: +([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?)?$"));
    const QRegularExpressionMatch m = data.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    if (m.hasCaptured(4) &&
        !QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()).isValid())
        return std::nullopt;
    return d;
}

QDate TextoParaData(const QString& texto) {
    const std::optional<QDate> d = LeData(texto);
    if (!d)
        GeraErro("'" + texto + "' não é uma data válida");
    return *d;
}

QString TextoData(QDate data) {
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}
