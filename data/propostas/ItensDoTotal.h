#pragma once

#include "data/PropostaArmazenada.h"

#include <QSqlDatabase>
#include <vector>

// The items of the proposal stored under exactly `chave` (as a list of proposals gives it), with
// only what their totals need: SEQ, COD_PRODUTO, VLR_UNT, NRO_LOTE and the quantity rows. One
// statement on the tables' key indexes, so that reading one proposal of many costs as much as
// reading it alone.
std::vector<ItemArmazenado> ItensDoTotal(const QSqlDatabase& db, const ChaveProposta& chave);
