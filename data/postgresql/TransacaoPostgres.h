#pragma once

#include <QSqlDatabase>
#include <QString>

// The transaction statements on PostgreSQL, run straight through libpq. Every unit of work takes
// the database's one write lock (an advisory lock held to its end) as it begins: the program's
// units of work read before they write, and SQLite lets one of them write at a time, so the two
// engines behave alike and no unit of work sees another's half. A `ponto` names a savepoint; an
// empty one stands for the outermost transaction.
namespace TransacaoPostgres {

void inicia(const QSqlDatabase& db);
void abrePonto(const QSqlDatabase& db, const QString& ponto);
void confirma(const QSqlDatabase& db, const QString& ponto);
// Undoes everything since the transaction or the savepoint began; never fails.
void desfaz(const QSqlDatabase& db, const QString& ponto) noexcept;
bool aberta(const QSqlDatabase& db);

} // namespace TransacaoPostgres
