#include "data/LinhasAlteradas.h"

#include "data/postgresql/ComandoPostgres.h"
#include "data/sqlite/ComandoSqlite.h"

#include <QSqlDriver>
#include <sqlite3.h>

int LinhasAlteradas(const QSqlDatabase& db) {
    if (db.driver()->dbmsType() == QSqlDriver::PostgreSQL)
        return LinhasAlteradasPostgres(HandlePostgres(db));
    return sqlite3_changes(HandleSqlite(db));
}
