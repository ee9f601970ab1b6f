#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>

// TEXTO_PRODUTO holds every product text ever stored, once, and its full-text index follows it.
// Texts are added a proposal at a time, at the end of the writing that stored its items and in its
// unit of work, in two statements whatever the number of items: a statement per item, or a trigger,
// would make the index write itself out once per item. A text stays once stored, as part of the
// memory of prices.

// Adds the texts of the proposal's items that are not stored yet.
void GuardaTextosProposta(const QSqlDatabase& db, const ChaveProposta& proposta);

// The same for every item of the database: how the schema upgrade indexes an existing database.
void GuardaTextosItens(const QSqlDatabase& db);
