#pragma once

#include <QSqlDriver>
#include <QSqlError>
#include <QString>

class QSqlQuery;

// What the user reads for a failed statement: the engine's message in Portuguese where the user
// can act on it, over the engine's own words (the driver's wording when the engine gave none).
QString TextoErroSql(const QSqlError& erro, QSqlDriver::DbmsType motor);

// Runs the prepared statement; a failure raises Erro with the engine's words.
void ExecutaOuFalha(QSqlQuery& q);
// Runs `sql` on `q`; a failure raises Erro with the engine's words.
void ExecutaOuFalha(QSqlQuery& q, const QString& sql);

// True when a SQLite statement failed because another program holds the database longer than the wait.
bool EmUsoPorOutroPrograma(const QSqlError& erro);
