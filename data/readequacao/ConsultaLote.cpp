/*
 * Lets readjustment statements state one proposal or one of its lots and come back with those
 * parameters bound.
 */
#include "data/readequacao/ConsultaLote.h"

QString CondicaoLote(const QString& tabela) {
    return CondicaoChave(tabela) + " AND " + tabela + ".NRO_LOTE = :NRO_LOTE";
}

ConsultaLote::ConsultaLote(const QSqlDatabase& db, const QString& sql, const ChaveProposta& chave,
                           std::optional<int> nroLote)
    : ComandoSql(db, sql) {
    chave.liga(*this);
    // With no lot given, :NRO_LOTE stays unbound, so the SQL should then use CondicaoChave rather
    // than CondicaoLote.
    if (nroLote)
        ligaInteiro(parametro(":NRO_LOTE"), *nroLote);
}
