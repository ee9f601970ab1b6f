#include "data/Transacao.h"

#include "core/Erro.h"
#include "data/ComandoSqlite.h"
#include "data/ErroSql.h"

#include <QSqlQuery>
#include <sqlite3.h>

namespace {

int proximoNumero() {
    static int numero = 0;
    return ++numero;
}

void executa(const QSqlDatabase& db, const QString& comando) {
    QSqlQuery q(db);
    ExecutaOuFalha(q, comando);
}

} // namespace

Transacao::Transacao(const QSqlDatabase& db) : db_(db) {
    if (sqlite3_get_autocommit(HandleSqlite(db_))) {
        executa(db_, "BEGIN");
    } else {
        nome_ = QStringLiteral("t%1").arg(proximoNumero());
        executa(db_, "SAVEPOINT " + nome_);
    }
    aberta_ = true;
}

Transacao::~Transacao() {
    if (!aberta_)
        return;
    QSqlQuery q(db_);
    if (nome_.isEmpty()) {
        q.exec("ROLLBACK");
    } else {
        q.exec("ROLLBACK TO " + nome_);
        q.exec("RELEASE " + nome_);
    }
}

void Transacao::confirma() {
    executa(db_, nome_.isEmpty() ? QStringLiteral("COMMIT") : "RELEASE " + nome_);
    aberta_ = false;
}
