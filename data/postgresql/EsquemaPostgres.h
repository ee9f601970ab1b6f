#pragma once

#include "data/Esquema.h"

#include <QStringList>

// How the tables are declared on PostgreSQL so that they hold what SQLite holds: SQLite keeps
// whatever number or text it is given (a SMALLINT column takes any integer, a NUMERIC(15,2) one
// keeps every decimal, a date is the ISO text the program writes), PostgreSQL checks and rounds.
// Widths of text columns are kept: the program cuts texts to them.

// "NOME TYPE [NOT NULL]" of `coluna`; `chaveNumerada` for a table's one-column integer key, which
// the database numbers itself (SQLite's INTEGER PRIMARY KEY).
QString DeclaracaoPostgres(const Esquema::Coluna& coluna, bool chaveNumerada);

// What the statements need before the tables: the NOCASE collation that compares texts without
// regard to letter case.
QStringList PreparaBancoPostgres();
