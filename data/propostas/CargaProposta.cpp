/*
 * Gives each written copy of a proposal a fresh random UUID as its CARGA, and lets statements read
 * or test it.
 */
#include "data/propostas/CargaProposta.h"

#include "data/ComandoSql.h"

#include <QUuid>

QString NovaCarga() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::optional<QString> CargaDaProposta(const QSqlDatabase& db, const ChaveProposta& chave) {
    ComandoSql c(db, "SELECT CARGA FROM LICITACAO WHERE " + CondicaoChave(QStringLiteral("LICITACAO")));
    chave.liga(c);
    if (!c.proximo())
        return std::nullopt;
    return c.texto(0);
}

QString CondicaoCarga() {
    // COALESCE makes a NULL CARGA equal an empty bound value, so rows written before the column
    // existed still match an empty identity.
    return "EXISTS (SELECT 1 FROM LICITACAO WHERE " + CondicaoChave(QStringLiteral("LICITACAO")) +
           " AND COALESCE(LICITACAO.CARGA, '') = :CARGA)";
}
