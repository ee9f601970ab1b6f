/*
 * Adds up readjustment lines per lot. Two functions run their own query for one lot, and
 * SomasReadequacao gets both results for every lot in one grouped query.
 */
#include "data/readequacao/SomasReadequacao.h"

#include "data/readequacao/ConsultaLote.h"

namespace {

const QString kLinhas = QStringLiteral("READEQUA_PROD_LOTE");

} // namespace

double SomaReadequacaoLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote) {
    ConsultaLote c(db, "SELECT SUM(VLR_UNIT * QTDE) FROM READEQUA_PROD_LOTE WHERE " + CondicaoLote(kLinhas),
                   chave, nroLote);
    c.proximo();
    return c.nulo(0) ? 0 : c.real(0);
}

bool LoteComValorZerado(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote) {
    // Any single line with a zero or null unit value is enough to return true.
    ConsultaLote c(db,
                   "SELECT COUNT(*) FROM READEQUA_PROD_LOTE WHERE " + CondicaoLote(kLinhas) +
                       " AND (READEQUA_PROD_LOTE.VLR_UNIT = 0 OR READEQUA_PROD_LOTE.VLR_UNIT IS NULL)",
                   chave, nroLote);
    c.proximo();
    return c.inteiro(0) > 0;
}

std::map<int, SomaLoteReadequacao> SomasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    // The CASE counts the same lines LoteComValorZerado does, so each entry matches the single-lot
    // functions. Lots with no lines get no entry at all, rather than an entry of 0 and false.
    ConsultaLote c(
        db,
        "SELECT NRO_LOTE, SUM(VLR_UNIT * QTDE), "
        "SUM(CASE WHEN VLR_UNIT = 0 OR VLR_UNIT IS NULL THEN 1 ELSE 0 END) FROM READEQUA_PROD_LOTE WHERE " +
            CondicaoChave(kLinhas) + " GROUP BY NRO_LOTE",
        chave);
    std::map<int, SomaLoteReadequacao> somas;
    while (c.proximo())
        somas[int(c.inteiro(0))] = {c.nulo(1) ? 0 : c.real(1), c.inteiro(2) > 0};
    return somas;
}
