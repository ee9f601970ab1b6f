/*
 * Chooses, per connection, between a real transaction and a named savepoint, and hands each step
 * to the PostgreSQL or SQLite helper according to the engine.
 */
#include "data/Transacao.h"

#include "data/postgresql/TransacaoPostgres.h"
#include "data/sqlite/TransacaoSqlite.h"

#include "data/Motor.h"

#include <QSqlDriver>

namespace {

int proximoNumero() {
    // One counter for the whole process, so savepoint names (t1, t2, ...) never repeat, even
    // across connections.
    static int numero = 0;
    return ++numero;
}

} // namespace

Transacao::Transacao(const QSqlDatabase& db, Inicio inicio) : db_(db) {
    if (!EmTransacao(db_)) {
        if (EmPostgres(db_))
            TransacaoPostgres::inicia(db_);
        else
            TransacaoSqlite::inicia(db_, inicio == Inicio::ReservandoEscrita);
    } else {
        nome_ = QStringLiteral("t%1").arg(proximoNumero());
        EmPostgres(db_) ? TransacaoPostgres::abrePonto(db_, nome_) : TransacaoSqlite::abrePonto(db_, nome_);
    }
    // Set only after the start succeeded, so the destructor undoes only what was begun.
    aberta_ = true;
}

Transacao::~Transacao() {
    if (aberta_)
        EmPostgres(db_) ? TransacaoPostgres::desfaz(db_, nome_) : TransacaoSqlite::desfaz(db_, nome_);
}

void Transacao::confirma() {
    EmPostgres(db_) ? TransacaoPostgres::confirma(db_, nome_) : TransacaoSqlite::confirma(db_, nome_);
    aberta_ = false;
}

bool EmTransacao(const QSqlDatabase& db) {
    return EmPostgres(db) ? TransacaoPostgres::aberta(db) : TransacaoSqlite::aberta(db);
}
