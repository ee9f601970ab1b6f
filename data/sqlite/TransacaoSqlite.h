#pragma once

#include <QSqlDatabase>
#include <QString>

// The transaction statements, run straight on the SQLite handle: a unit of work is opened for
// every saved item, so it must cost next to nothing. A `ponto` names a savepoint; an empty one
// stands for the outermost transaction.
namespace TransacaoSqlite {

// BEGIN; with `reservandoEscrita`, BEGIN IMMEDIATE, which takes the write lock at once.
void inicia(const QSqlDatabase& db, bool reservandoEscrita);
void abrePonto(const QSqlDatabase& db, const QString& ponto);
void confirma(const QSqlDatabase& db, const QString& ponto);
// Undoes everything since the transaction or the savepoint began; never fails, since it runs
// while an error unwinds.
void desfaz(const QSqlDatabase& db, const QString& ponto) noexcept;
// True while a transaction is open on the connection.
bool aberta(const QSqlDatabase& db);

} // namespace TransacaoSqlite
