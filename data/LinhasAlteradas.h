#pragma once

#include <QSqlDatabase>

// How many rows the last INSERT, UPDATE or DELETE run through ComandoSql on the connection changed: how a
// write aimed at one row tells that the row was not there.
int LinhasAlteradas(const QSqlDatabase& db);
