/*
 * Wraps QSqlDatabase's own transaction calls, raising the driver's error text when begin or commit
 * fails and rolling back when destroyed unconfirmed.
 */
#include "data/TransacaoSql.h"

#include "core/Erro.h"

#include <QSqlError>

TransacaoSql::TransacaoSql(QSqlDatabase db) : db_(std::move(db)) {
    if (!db_.transaction())
        throw Erro(db_.lastError().text());
    aberta_ = true;
}

TransacaoSql::~TransacaoSql() {
    if (aberta_)
        db_.rollback();
}

void TransacaoSql::confirma() {
    if (!db_.commit())
        throw Erro(db_.lastError().text());
    aberta_ = false;
}
