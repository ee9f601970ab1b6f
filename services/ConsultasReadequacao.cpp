/*
 * Rounds a lot's readjustment value to four decimals before GravaColunaLote writes it to the named
 * column.
 */
#include "services/ConsultasReadequacao.h"

#include "core/Arredondamento.h"

void GravaValorLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, const char* coluna,
                    double valor) {
    GravaColunaLote(db, chave, nroLote, coluna, ArredondaDecimais(4, valor));
}
