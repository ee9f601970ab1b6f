#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

// The readjustment values of the proposal's lots (LOTE).

// A lot of the proposal with what the checks and the export read of it.
struct LoteReadequacao {
    int nroLote = 0;
    QString descLote;
    std::optional<double> vlrReadequa;
    std::optional<double> vlrReadeqNew;
};

// The proposal's lots in NRO_LOTE order.
std::vector<LoteReadequacao> LotesReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
// `coluna` (LOT_VLR_READEQUA or LOT_VLR_READEQ_NEW) of the lot = `valor`.
void GravaColunaLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, const char* coluna,
                     double valor);
