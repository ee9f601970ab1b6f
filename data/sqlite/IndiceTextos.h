#pragma once

#include <QSqlDatabase>

// Indexes the texts of TEXTO_PRODUTO added after the one numbered `ultimoIndexado` (texts are
// numbered in the order they are added and never taken away), in one statement, then merges the
// full-text index into one piece: each statement that adds texts adds a piece, and a query reads
// every piece for every word, so kept whole a query costs the same after a thousand imports as
// after one. The merge costs next to nothing when nothing was added.
void IndexaTextos(const QSqlDatabase& db, qint64 ultimoIndexado);
