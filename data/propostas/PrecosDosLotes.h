#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <vector>

// How far each lot of a lot process is priced.
struct PrecosDoLote {
    int nroLote = 0;
    qint64 itens = 0;        // the items that name the lot
    qint64 precificados = 0; // those of them with a VLR_UNT
};

// Every lot of the proposal in NRO_LOTE order; empty for a process judged per item. One query
// whatever the number of lots.
std::vector<PrecosDoLote> PrecosDosLotes(const QSqlDatabase& db, const ChaveProposta& chave);
