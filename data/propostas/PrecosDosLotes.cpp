/*
 * Reports how many items each lot of the proposal names and how many of them have a price, in one
 * grouped query.
 */
#include "data/propostas/PrecosDosLotes.h"

#include "data/ComandoSql.h"

std::vector<PrecosDoLote> PrecosDosLotes(const QSqlDatabase& db, const ChaveProposta& chave) {
    // The inner join requires TIPO_LIC = 'LOTE', so other process types yield no rows. The LEFT
    // JOIN keeps lots with no items, and COUNT of a column skips nulls. Example: lot 2 has three
    // items, one priced, so the row is {2, 3, 1}; a lot with no items gives {n, 0, 0}.
    ComandoSql consulta(
        db, "SELECT LOTE.NRO_LOTE, COUNT(LIC_PRODUTO.NRO_LOTE), "
            "COUNT(LIC_PRODUTO.VLR_UNT) FROM LOTE JOIN LICITACAO ON " +
                CondicaoChave("LICITACAO") + " AND LICITACAO.TIPO_LIC = 'LOTE' LEFT JOIN LIC_PRODUTO ON " +
                CondicaoChave("LIC_PRODUTO") + " AND LIC_PRODUTO.NRO_LOTE = LOTE.NRO_LOTE WHERE " +
                CondicaoChave("LOTE") + " GROUP BY LOTE.NRO_LOTE ORDER BY LOTE.NRO_LOTE");
    chave.liga(consulta);
    std::vector<PrecosDoLote> lotes;
    while (consulta.proximo())
        lotes.push_back({int(consulta.inteiro(0)), consulta.inteiro(1), consulta.inteiro(2)});
    return lotes;
}
