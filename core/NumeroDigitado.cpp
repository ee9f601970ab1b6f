#include "core/NumeroDigitado.h"

#include "core/Erro.h"

#include <QLocale>
#include <QRegularExpression>

std::optional<double> LeNumeroDigitado(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression brasileiro(QStringLiteral("^[-+]?(\\d{1,3}(\\.\\d{3})+|\\d*)(,\\d+)?$"));
    static const QRegularExpression ponto(QStringLiteral("^[-+]?\\d*\\.?\\d+$|^[-+]?\\d+\\.$"));
    QString normal;
    if (t.contains(u',') || t.count(u'.') > 1) {
        if (brasileiro.match(t).hasMatch())
            normal = QString(t).remove(u'.').replace(u',', u'.');
    } else if (ponto.match(t).hasMatch()) {
        normal = t;
    }
    bool ok = false;
    const double valor = normal.isEmpty() ? 0 : QLocale::c().toDouble(normal, &ok);
    if (!ok)
        GeraErro(QStringLiteral("'%1' não é um número válido: use 1.234,56 ou 1234.56.").arg(t));
    return valor;
}
