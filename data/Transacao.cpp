#include "data/Transacao.h"

#include "data/sqlite/TransacaoSqlite.h"

namespace {

int proximoNumero() {
    static int numero = 0;
    return ++numero;
}

} // namespace

Transacao::Transacao(const QSqlDatabase& db, Inicio inicio) : db_(db) {
    if (!EmTransacao(db_)) {
        TransacaoSqlite::inicia(db_, inicio == Inicio::ReservandoEscrita);
    } else {
        nome_ = QStringLiteral("t%1").arg(proximoNumero());
        TransacaoSqlite::abrePonto(db_, nome_);
    }
    aberta_ = true;
}

Transacao::~Transacao() {
    if (aberta_)
        TransacaoSqlite::desfaz(db_, nome_);
}

void Transacao::confirma() {
    TransacaoSqlite::confirma(db_, nome_);
    aberta_ = false;
}

bool EmTransacao(const QSqlDatabase& db) {
    return TransacaoSqlite::aberta(db);
}
