#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What is SQLite's own in the price memory: the full-text index of the product texts and the row
// identity its lookups carry from the index to the row.

// The full-text index of TEXTO_PRODUTO (FTS5, tokenizer unicode61 with diacritics removed, so that
// neither letter case nor accents tell two words apart). It keeps no copy of the texts: it reads
// them from TEXTO_PRODUTO when asked.
QString ComandoIndiceTextos();

// Indexes the texts of TEXTO_PRODUTO added after the one numbered `ultimoIndexado` (texts are
// numbered in the order they are added and never taken away), in one statement, then merges the
// index into one piece: each statement that adds texts adds a piece, and a query reads every piece
// for every word, so kept whole a query costs the same after a thousand imports as after one. The
// merge costs next to nothing when nothing was added.
void IndexaTextos(const QSqlDatabase& db, qint64 ultimoIndexado);

// The identity of a row of `tabela` ("TABELA.rowid"): read from an index that covers a query, it
// reaches the row in one step.
QString IdentidadeLinha(const QString& tabela);
