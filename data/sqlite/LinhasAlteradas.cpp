/*
 * Rows changed by the connection's last finished INSERT, UPDATE or DELETE.
 */
#include "data/sqlite/LinhasAlteradas.h"

#include "data/ComandoSql.h"
#include "data/sqlite/ComandoSqlite.h"

#include <sqlite3.h>

int LinhasAlteradas(const QSqlDatabase& db) {
    return sqlite3_changes(HandleSqlite(db));
}
