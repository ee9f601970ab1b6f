/*
 * Runs transaction statements straight on the libpq connection behind the Qt database. executa
 * raises Erro with the user's message on a failure, while tenta only reports success, which lets
 * desfaz run without throwing. inicia comes first: it opens the transaction and takes the advisory
 * lock that PostgreSQL holds until the transaction ends, and savepoints then nest inside it by
 * name.
 */
#include "data/postgresql/TransacaoPostgres.h"

#include "core/Erro.h"
#include "data/postgresql/ComandoPostgres.h"
#include "data/postgresql/MensagemPostgres.h"

#include <libpq-fe.h>

namespace {

// The key of the write lock: any number the program's databases agree on.
constexpr const char* kTravaEscrita = "SELECT pg_advisory_xact_lock(4242061)";

bool tenta(PGconn* conexao, const QString& comando, QString* mensagem = nullptr) {
    // Both statuses count as success: the lock's SELECT returns a row, and the other statements
    // return none.
    PGresult* r = PQexec(conexao, comando.toUtf8().constData());
    const ExecStatusType situacao = PQresultStatus(r);
    const bool ok = situacao == PGRES_COMMAND_OK || situacao == PGRES_TUPLES_OK;
    if (!ok && mensagem)
        *mensagem = MensagemPostgres(conexao, r);
    // The message is taken from the result before it is freed, on success and on failure alike.
    PQclear(r);
    return ok;
}

void executa(const QSqlDatabase& db, const QString& comando) {
    QString mensagem;
    if (!tenta(HandlePostgres(db), comando, &mensagem))
        GeraErro(mensagem);
}

} // namespace

namespace TransacaoPostgres {

void inicia(const QSqlDatabase& db) {
    executa(db, QStringLiteral("BEGIN"));
    try {
        // When the lock is refused, for instance after a deadlock, the transaction just opened is
        // rolled back before the error goes on, so the connection is not left inside it.
        executa(db, QString::fromLatin1(kTravaEscrita));
    } catch (const Erro&) {
        desfaz(db, {});
        throw;
    }
}

void abrePonto(const QSqlDatabase& db, const QString& ponto) {
    executa(db, "SAVEPOINT " + ponto);
}

void confirma(const QSqlDatabase& db, const QString& ponto) {
    // Releasing a savepoint keeps its work in the enclosing transaction; only the empty point
    // commits.
    executa(db, ponto.isEmpty() ? QStringLiteral("COMMIT") : "RELEASE " + ponto);
}

void desfaz(const QSqlDatabase& db, const QString& ponto) noexcept {
    try {
        PGconn* conexao = HandlePostgres(db);
        if (ponto.isEmpty()) {
            tenta(conexao, QStringLiteral("ROLLBACK"));
        } else {
            // ROLLBACK TO leaves the savepoint in place, so it is released afterwards and the
            // nesting returns to what it was before abrePonto.
            tenta(conexao, "ROLLBACK TO " + ponto);
            tenta(conexao, "RELEASE " + ponto);
        }
    } catch (const Erro&) {
        // The connection is gone: there is nothing left to undo.
    }
}

bool aberta(const QSqlDatabase& db) {
    // Every state other than idle counts as open, including an active command and a failed
    // transaction still waiting for its rollback.
    return PQtransactionStatus(HandlePostgres(db)) != PQTRANS_IDLE;
}

} // namespace TransacaoPostgres
