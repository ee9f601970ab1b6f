/*
 * Opens, confirms and undoes transactions and savepoints by running their SQL text on the
 * connection's SQLite handle. An empty ponto names the outer transaction.
 */
#include "data/sqlite/TransacaoSqlite.h"

#include "core/Erro.h"
#include "data/ComandoSql.h"
#include "data/sqlite/ComandoSqlite.h"
#include "data/sqlite/MensagemSqlite.h"

#include <sqlite3.h>

namespace {

bool tenta(sqlite3* banco, const QString& comando) {
    // sqlite3_exec runs every statement in the text; only success or failure comes back.
    return sqlite3_exec(banco, comando.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void executa(const QSqlDatabase& db, const QString& comando) {
    sqlite3* banco = HandleSqlite(db);
    if (!tenta(banco, comando))
        GeraErro(MensagemSqlite(banco));
}

} // namespace

namespace TransacaoSqlite {

void inicia(const QSqlDatabase& db, bool reservandoEscrita) {
    // BEGIN IMMEDIATE takes the write lock at once, so the transaction's writes are not refused
    // mid-way because of another writer.
    executa(db, reservandoEscrita ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

void abrePonto(const QSqlDatabase& db, const QString& ponto) {
    executa(db, "SAVEPOINT " + ponto);
}

void confirma(const QSqlDatabase& db, const QString& ponto) {
    // confirma(db, "P1") runs "RELEASE P1"; an empty ponto runs COMMIT.
    executa(db, ponto.isEmpty() ? QStringLiteral("COMMIT") : "RELEASE " + ponto);
}

void desfaz(const QSqlDatabase& db, const QString& ponto) noexcept {
    try {
        sqlite3* banco = HandleSqlite(db);
        if (ponto.isEmpty()) {
            tenta(banco, QStringLiteral("ROLLBACK"));
        } else {
            // ROLLBACK TO leaves the savepoint open, so RELEASE then drops it. Failures are
            // ignored so that undoing never throws.
            tenta(banco, "ROLLBACK TO " + ponto);
            tenta(banco, "RELEASE " + ponto);
        }
    } catch (const Erro&) {
        // The connection is gone: there is nothing left to undo.
    }
}

bool aberta(const QSqlDatabase& db) {
    // SQLite leaves autocommit off only while a transaction is open.
    return !sqlite3_get_autocommit(HandleSqlite(db));
}

} // namespace TransacaoSqlite
