/*
 * Maps SQLite result codes to Portuguese messages for the failures a user can act on, and passes
 * the engine's own text through otherwise.
 */
#include "data/MensagemSqlite.h"

#include <sqlite3.h>

QString MensagemSqlite(int codigo, const QString& textoDoMotor) {
    // Masking with 0xff reduces an extended code to its primary one. For example,
    // SQLITE_BUSY_SNAPSHOT (517) becomes SQLITE_BUSY (5).
    switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("O banco de dados está em uso por outro programa; tente novamente.");
    case SQLITE_READONLY:
        return QStringLiteral("O banco de dados só permite leitura; nada foi gravado.");
    case SQLITE_FULL:
        return QStringLiteral("Não há espaço livre no disco para o banco de dados; nada foi gravado.");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("O registro já existe no banco de dados; nada foi gravado.");
    default:
        return textoDoMotor;
    }
}

QString MensagemSqlite(sqlite3* banco) {
    // Reads the handle's latest code and message, so it must be called before another call on that
    // connection replaces them.
    return MensagemSqlite(sqlite3_extended_errcode(banco), QString::fromUtf8(sqlite3_errmsg(banco)));
}
