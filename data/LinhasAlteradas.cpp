/*
 * Reports how many rows the connection's last write changed, through the PostgreSQL helper or
 * through sqlite3_changes on the native SQLite handle.
 */
#include "data/LinhasAlteradas.h"

#include "data/postgresql/ComandoPostgres.h"
#include "data/sqlite/ComandoSqlite.h"

#include "data/Motor.h"

#include <QSqlDriver>
#include <sqlite3.h>

int LinhasAlteradas(const QSqlDatabase& db) {
    if (EmPostgres(db))
        return LinhasAlteradasPostgres(HandlePostgres(db));
    return sqlite3_changes(HandleSqlite(db));
}
