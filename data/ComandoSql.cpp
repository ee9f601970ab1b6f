/*
 * Picks the engine-specific statement behind ComandoSql from the connection, and reads the first
 * column of a query into a list of texts.
 */
#include "data/ComandoSql.h"

#include "data/postgresql/ComandoPostgres.h"
#include "data/sqlite/ComandoSqlite.h"

#include "data/Motor.h"

#include <QSqlDriver>

QStringList TextosDaConsulta(const QSqlDatabase& db, const QString& sql) {
    ComandoSql c(db, sql);
    QStringList textos;
    while (c.proximo())
        textos << c.texto(0);
    return textos;
}

// Any connection that is not PostgreSQL gets the SQLite statement.
ComandoSql::ComandoSql(const QSqlDatabase& db, const QString& sql) {
    if (EmPostgres(db))
        motor_ = std::make_unique<ComandoPostgres>(db, sql);
    else
        motor_ = std::make_unique<ComandoSqlite>(db, sql);
}

ComandoSql::~ComandoSql() = default;
