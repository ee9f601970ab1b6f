#pragma once

#include <QSqlDatabase>

// "bm25_contado(TABELA, :CONTAGENS)": FTS5's bm25 of the current row, the same sum over the query's
// phrases with the same constants (k1 1.2, b 0.75, every column weighing 1), but with the number of
// rows that hold each phrase given by the caller, in phrase order as decimal numbers separated by
// spaces, instead of counted again at every query. bm25 reads every row of every phrase for those
// numbers; a caller that queries the same words over and over counts them once.
//
// Makes the function known to the connection; a second call does nothing.
void RegistraBm25Contado(const QSqlDatabase& db);
