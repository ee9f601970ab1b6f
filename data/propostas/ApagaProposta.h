#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <functional>

// Whether the tables hold a proposal (its LICITACAO row) under `chave`.
bool PropostaExiste(const QSqlDatabase& db, const ChaveProposta& chave);

// Deletes every row of the proposal: brand rows, quantities, items, lots and header, in that
// order, telling `apagou` after each table. The readjustment lines stay.
void ApagaProposta(const QSqlDatabase& db, const ChaveProposta& chave,
                   const std::function<void()>& apagou = {});
