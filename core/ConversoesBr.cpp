#include "core/ConversoesBr.h"

#include "core/Erro.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace {

[[noreturn]] void falhaInteiro(const QString& texto) {
    GeraErro("'" + texto + "' não é um valor inteiro válido");
}

} // namespace

double TextoParaDouble(const QString& texto) {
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
