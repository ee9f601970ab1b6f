#pragma once

#include <QSqlDatabase>

// A database transaction that rolls back unless confirmed: a failure anywhere inside leaves the
// tables as they were before it began.
class TransacaoSql {
public:
    explicit TransacaoSql(QSqlDatabase db);
    ~TransacaoSql();
    TransacaoSql(const TransacaoSql&) = delete;
    TransacaoSql& operator=(const TransacaoSql&) = delete;

    // Commits; raises Erro when the engine refuses.
    void confirma();

private:
    QSqlDatabase db_;
    bool aberta_ = false;
};
