#pragma once

#include <QSqlDatabase>
#include <QString>

// The row copies of the schema upgrade. Each runs one statement per row with bound values (so a
// brand holding a quote is copied intact) and raises Erro with the engine's message on failure;
// the caller holds the transaction.

// Copies column `de` into column `para` of every row of `tabela`.
void CopiaColuna(const QSqlDatabase& db, const QString& tabela, const QString& de, const QString& para);
// Stores in TIPO_COTA of every item with a quota percentage the kind derived from it.
void DerivaTipoCota(const QSqlDatabase& db);
// Moves the brand of each PRODUTO_MARCA row into MARCA of its item.
void MigraMarcas(const QSqlDatabase& db);
// Gives every item one quantity line (SEQ_ITEM 1) holding its total quantity.
void MigraQuantidades(const QSqlDatabase& db);
