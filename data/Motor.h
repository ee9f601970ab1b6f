#pragma once

#include <QSqlDatabase>

// True when `db` is a PostgreSQL connection; the program's other engine is SQLite.
bool EmPostgres(const QSqlDatabase& db);
