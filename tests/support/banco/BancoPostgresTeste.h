#pragma once

#include <QString>

// The data, services and command-line tests run once on SQLite and once on PostgreSQL: ctest
// starts a throwaway cluster (scripts/servidor-teste-pg.sh) and sets OFERTIX_TESTE_POSTGRES to
// its socket folder for the second run. Each temporary data folder then gets a fresh database of
// its own on that cluster, named in its ofertix.ini.

// True in the PostgreSQL run.
bool TestesEmPostgres();

// Creates an empty database on the test cluster and points the data folder `pasta` at it; returns
// its name, for ApagaBancoPostgres.
QString CriaBancoPostgres(const QString& pasta);
void ApagaBancoPostgres(const QString& banco);

// Runs SQL text on the PostgreSQL database of the data folder `pasta`, on a connection of its own.
void RodaSqlPostgres(const QString& pasta, const QString& sql);

// The first column of the first row `sql` gives on the PostgreSQL database of `pasta`, as text.
QString ValorPostgres(const QString& pasta, const QString& sql);
