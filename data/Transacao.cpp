#include "data/Transacao.h"

#include "core/Erro.h"
#include "data/sqlite/ComandoSqlite.h"
#include "data/sqlite/MensagemSqlite.h"

#include <sqlite3.h>

namespace {

int proximoNumero() {
    static int numero = 0;
    return ++numero;
}

// Straight on the SQLite handle: a unit of work is opened for every saved item, so it must cost
// next to nothing.
bool tenta(const QSqlDatabase& db, const QString& comando) {
    return sqlite3_exec(HandleSqlite(db), comando.toUtf8().constData(), nullptr, nullptr, nullptr) ==
           SQLITE_OK;
}

void executa(const QSqlDatabase& db, const QString& comando) {
    if (!tenta(db, comando))
        GeraErro(MensagemSqlite(HandleSqlite(db)));
}

} // namespace

Transacao::Transacao(const QSqlDatabase& db, Inicio inicio) : db_(db) {
    if (!EmTransacao(db_)) {
        executa(db_, inicio == Inicio::ReservandoEscrita ? QStringLiteral("BEGIN IMMEDIATE")
                                                         : QStringLiteral("BEGIN"));
    } else {
        nome_ = QStringLiteral("t%1").arg(proximoNumero());
        executa(db_, "SAVEPOINT " + nome_);
    }
    aberta_ = true;
}

Transacao::~Transacao() {
    if (!aberta_)
        return;
    if (nome_.isEmpty()) {
        tenta(db_, QStringLiteral("ROLLBACK"));
    } else {
        tenta(db_, "ROLLBACK TO " + nome_);
        tenta(db_, "RELEASE " + nome_);
    }
}

void Transacao::confirma() {
    executa(db_, nome_.isEmpty() ? QStringLiteral("COMMIT") : "RELEASE " + nome_);
    aberta_ = false;
}

bool EmTransacao(const QSqlDatabase& db) {
    return !sqlite3_get_autocommit(HandleSqlite(db));
}
