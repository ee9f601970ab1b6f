#pragma once

#include <QSqlError>
#include <QString>

class QSqlQuery;

// What the user reads for a failed statement: MensagemSqlite over the engine's own words (the
// driver's wording when the engine gave none).
QString TextoErroSql(const QSqlError& erro);

// Runs the prepared statement; a failure raises Erro with the engine's words.
void ExecutaOuFalha(QSqlQuery& q);
// Runs `sql` on `q`; a failure raises Erro with the engine's words.
void ExecutaOuFalha(QSqlQuery& q, const QString& sql);

// True when the statement failed because another program holds the database longer than the wait.
bool EmUsoPorOutroPrograma(const QSqlError& erro);
