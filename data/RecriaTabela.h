#pragma once

#include <QSqlDatabase>
#include <QStringList>

// The columns of the table's primary key, in key order; empty when it has none.
QStringList ChavePrimaria(const QSqlDatabase& db, const QString& tabela);

// Rebuilds `tabela` with the primary key `chave` (no key when empty), keeping its columns in
// order with their declared types, its rows, its indexes and its triggers. SQLite cannot add or
// drop a primary key in place; the rebuild runs in one transaction, so on failure (rows that
// repeat the new key, say) the table stays as it was. Raises Erro with the engine's message.
void RecriaTabela(const QSqlDatabase& db, const QString& tabela, const QStringList& chave);
