#pragma once

#include "core/Dinheiro.h"
#include "data/ChaveProposta.h"

#include <QHash>
#include <QSqlDatabase>

// The supplier's own earlier price for each product the proposal prices, by product code: the most
// recently saved price its other proposals gave the same product code, one at the same purchasing
// entity before any other, as the price memory suggests by code. A product the supplier never
// priced elsewhere is not in it.
//
// The products with an earlier price are picked in one statement over the memory's product-code
// index; then each is looked for in the supplier's proposals, newest first, only while a proposal
// may still hold a more recent price: the cost follows the proposal's items, not the history's size.
QHash<qint64, Dinheiro> PrecosAnteriores(const QSqlDatabase& db, const ChaveProposta& proposta);
