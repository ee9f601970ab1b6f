/*
 * Turns SQLite result codes into the message the user reads. Extended codes are reduced to their
 * primary code, their low byte, before most of the checks.
 */
#include "data/sqlite/MensagemSqlite.h"

#include <sqlite3.h>

QString MensagemSqlite(int codigo, const QString& textoDoMotor) {
    // A repeated key is told as such; other broken rules (a trigger's own refusal) keep their text.
    if (codigo == SQLITE_CONSTRAINT_UNIQUE || codigo == SQLITE_CONSTRAINT_PRIMARYKEY)
        return QStringLiteral("Há registros repetidos onde o banco de dados aceita um só; nada foi gravado.");
    if (EmUsoPorOutroPrograma(codigo))
        return QStringLiteral("O banco de dados está em uso por outro programa; tente novamente.");
    // SQLITE_READONLY_DBMOVED, for example, masks down to SQLITE_READONLY and gets the same
    // message.
    switch (codigo & 0xff) {
    case SQLITE_READONLY:
        return QStringLiteral("O banco de dados só permite leitura; nada foi gravado.");
    case SQLITE_FULL:
        return QStringLiteral("Não há espaço livre no disco para o banco de dados; nada foi gravado.");
    default:
        return textoDoMotor;
    }
}

QString MensagemSqlite(sqlite3* banco) {
    return MensagemSqlite(sqlite3_extended_errcode(banco), QString::fromUtf8(sqlite3_errmsg(banco)));
}

bool EmUsoPorOutroPrograma(int codigo) {
    // SQLITE_BUSY and SQLITE_LOCKED both count here, with any of their extended variants.
    return (codigo & 0xff) == SQLITE_BUSY || (codigo & 0xff) == SQLITE_LOCKED;
}
