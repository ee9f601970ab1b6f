/*
 * Tells the two engines apart by the connection's Qt SQL driver type.
 */
#include "data/Motor.h"

#include <QSqlDriver>

bool EmPostgres(const QSqlDatabase& db) {
    return db.driver()->dbmsType() == QSqlDriver::PostgreSQL;
}
