#pragma once

#include <QSqlError>
#include <QString>

class QSqlQuery;

// The engine's own words for a failed statement (the driver's wording when the engine gave none).
QString TextoErroSql(const QSqlError& erro);

// Runs the prepared statement; a failure raises Erro with the engine's words.
void ExecutaOuFalha(QSqlQuery& q);
// Runs `sql` on `q`; a failure raises Erro with the engine's words.
void ExecutaOuFalha(QSqlQuery& q, const QString& sql);
