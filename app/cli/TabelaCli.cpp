/*
 * Builds the two forms of each listing value, table text and JSON, and writes table lines and
 * indented JSON documents. An absent value becomes "-" in the table and null in JSON. Numbers and
 * money go to JSON as exact decimal strings built from the money type's ten-thousandths.
 */
#include "app/cli/TabelaCli.h"

#include "app/cli/OpcoesProposta.h"
#include "core/FormataNumero.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

const QString kSemValor = QStringLiteral("-");

QString textoJson(Dinheiro valor) {
    const qint64 d = valor.dezMilesimos();
    // Negating d + 1 and then adding 1 back keeps the minimum qint64 from overflowing when its
    // magnitude is taken.
    const quint64 absoluto = d < 0 ? quint64(-(d + 1)) + 1 : quint64(d);
    // Example: -12345 ten-thousandths gives absolute 12345, so "-" + "1" + "." + "2345" =
    // "-1.2345". The fraction is padded to four digits, so 5 gives "0.0005".
    return (d < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 10000) + u'.' +
           QStringLiteral("%1").arg(absoluto % 10000, 4, 10, QLatin1Char('0'));
}

} // namespace

CampoCli CampoTexto(const QString& texto) {
    // A tab or a line break of a long text would break the table's rows; the JSON keeps them.
    static const QRegularExpression kQuebras(QStringLiteral("[\\t\\r\\n]+"));
    if (texto.isEmpty())
        return {kSemValor, texto};
    return {QString(texto).replace(kQuebras, QStringLiteral(" ")), texto};
}

CampoCli CampoInteiro(std::optional<qint64> valor) {
    if (!valor)
        return {kSemValor, QJsonValue::Null};
    return {QString::number(*valor), *valor};
}

CampoCli CampoNumero(std::optional<double> valor, const QString& padrao) {
    if (!valor)
        return {kSemValor, QJsonValue::Null};
    return {FormataNumero(*valor, padrao), textoJson(Dinheiro::deDouble(*valor))};
}

CampoCli CampoDinheiro(std::optional<Dinheiro> valor, const QString& padrao) {
    if (!valor)
        return {kSemValor, QJsonValue::Null};
    return {FormataNumero(valor->paraDouble(), padrao), textoJson(*valor)};
}

CampoCli CampoSimNao(bool sim) {
    return {sim ? QStringLiteral("S") : QStringLiteral("N"), sim};
}

CampoCli CampoArgumentos(const QStringList& argumentos) {
    return {LinhaDeComando(argumentos), QJsonArray::fromStringList(argumentos)};
}

void EscreveLinhaCli(QTextStream& out, const QStringList& textos) {
    out << textos.join(QLatin1Char('\t')) << '\n';
}

void EscreveJson(QTextStream& out, const QJsonObject& documento) {
    out << QString::fromUtf8(QJsonDocument(documento).toJson(QJsonDocument::Indented));
}
