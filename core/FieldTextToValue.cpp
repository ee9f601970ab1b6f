/*
 * Converts one field's text from an interchange file into the QVariant stored for it, with the
 * conversion chosen by the field's TipoCampo.
 */
#include "core/FieldTextToValue.h"

#include "core/ConversoesBr.h"
#include "core/Cp1252.h"
#include "core/Erro.h"
#include "core/OperacoesTexto.h"

#include <QDate>
#include <limits>

namespace {

// A text that does not parse, or a value outside [minimo, maximo], gives 0 and not an error:
// "70000" for a small integer gives 0.
int inteiroOuZero(const QString& texto, int minimo, int maximo) {
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok && valor >= minimo && valor <= maximo ? valor : 0;
}

} // namespace

QVariant FieldTextToValue(const QString& texto, const CampoArquivo& campo) {
    switch (campo.tipo) {
    case TipoCampo::PontoFlutuante:
        // "." is turned into "," before the Brazilian parser reads the text, so "12.5" reads as
        // 12,5.
        return TextoParaDouble(SubstituiTexto(texto, QStringLiteral("."), QStringLiteral(",")));
    case TipoCampo::InteiroPequeno:
        return inteiroOuZero(texto, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case TipoCampo::Inteiro:
        return inteiroOuZero(texto, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    case TipoCampo::DataRestauracao:
        // An empty restore date becomes a QVariant of type QDate that holds a null date.
        if (texto.isEmpty())
            return QVariant(QMetaType::fromType<QDate>());
        if (const std::optional<QDate> data = LeData(texto))
            return *data;
        // The date-time conversion's own message.
        GeraErro("'" + texto + "' não é uma data e hora válida");
    // GeraErro never returns, so neither date case falls through into the next one.
    case TipoCampo::DataImportacao:
        if (const std::optional<QDate> data = LeData(texto))
            return *data;
        GeraErro("Valor inválido para o campo '" + campo.nome + "'");
    case TipoCampo::Texto:
        break;
    }
    // Only text fields reach this point, because every other case returns or throws; a size of 0
    // keeps the whole text.
    return campo.tamanho > 0 ? CortaTexto(texto, campo.tamanho) : texto;
}
