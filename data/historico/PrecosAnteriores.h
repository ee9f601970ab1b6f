#pragma once

#include "core/Dinheiro.h"
#include "data/ChaveProposta.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The supplier's own earlier price for a product: the most recently saved price its other
// proposals gave the same product code, one at the same purchasing entity before any other.
struct PrecoAnterior {
    Dinheiro preco;
    QString data; // DATA_PRECO as stored; empty when not known
    bool mesmaEntidade = false;
};

// The earlier price of every product the proposal prices, by product code; a product the supplier
// never priced elsewhere is not in it. One statement, over the memory's product-code index.
QHash<qint64, PrecoAnterior> PrecosAnteriores(const QSqlDatabase& db, const ChaveProposta& proposta);
