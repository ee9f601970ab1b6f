#pragma once

#include <QString>

struct pg_conn;
struct pg_result;

// What the user reads for a failed statement on PostgreSQL, from its SQLSTATE: the cases the
// user can act on in Portuguese, as on SQLite, and the server's own words otherwise.
QString MensagemPostgres(const QString& sqlstate, const QString& textoDoServidor);
QString MensagemPostgres(pg_conn* conexao, pg_result* resultado);

// True for the SQLSTATEs of a wait for another user that ran out (a lock, a deadlock, a
// serialization conflict).
bool EmUsoPorOutroUsuario(const QString& sqlstate);
