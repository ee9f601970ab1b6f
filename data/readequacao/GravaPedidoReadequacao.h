#pragma once

#include "data/ChaveProposta.h"
#include "data/readequacao/ConsultaLote.h"

#include <QSqlDatabase>

// What the import of a readjustment request writes, under the key of the proposal as stored.

// The values the proposal's lots were to be readjusted to go (LOT_VLR_READEQUA empty).
void ApagaValoresAReadequar(const QSqlDatabase& db, const ChaveProposta& chave);

// The request's lot values and lines, with the statements prepared once for the whole request.
class GravaPedidoReadequacao {
public:
    GravaPedidoReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);

    // LOT_VLR_READEQUA of the lot.
    void valorDoLote(int nroLote, double valor);
    // A READEQUA_PROD_LOTE line of the item with its quantity and no unit value yet.
    void linha(int nroLote, int seq, qint64 codProduto, double qtde);

private:
    ConsultaLote insere_;
    ConsultaLote valorLote_;
    int seq_, produto_, lote_, qtde_;
    int valor_, loteValor_;
};
