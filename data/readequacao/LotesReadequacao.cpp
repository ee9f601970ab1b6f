/*
 * Reads the lots' readjustment values and writes one of them at a time, each through a
 * ConsultaLote bound to the proposal or the lot.
 */
#include "data/readequacao/LotesReadequacao.h"

#include "data/readequacao/ConsultaLote.h"

std::vector<LoteReadequacao> LotesReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    ConsultaLote c(db,
                   "SELECT NRO_LOTE, DESC_LOTE, LOT_VLR_READEQUA, LOT_VLR_READEQ_NEW FROM LOTE WHERE " +
                       CondicaoChave(QStringLiteral("LOTE")) + " ORDER BY NRO_LOTE",
                   chave);
    std::vector<LoteReadequacao> lotes;
    while (c.proximo())
        lotes.push_back({int(c.inteiro(0)), c.texto(1), c.realOpcional(2), c.realOpcional(3)});
    return lotes;
}

// coluna is spliced into the SQL text rather than bound, because a column name cannot be a
// parameter. It must therefore be one of the two names the header lists.
void GravaColunaLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, const char* coluna,
                     double valor) {
    ConsultaLote c(db,
                   QStringLiteral("UPDATE LOTE SET %1 = :VLR WHERE ").arg(QLatin1String(coluna)) +
                       CondicaoLote(QStringLiteral("LOTE")),
                   chave, nroLote);
    c.ligaReal(c.parametro(":VLR"), valor);
    c.executa();
}
