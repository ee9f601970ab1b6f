#pragma once

#include <QString>

struct sqlite3;

// What the user reads when a statement fails: the conditions a user can act on (another program
// holding the database, a read-only file, a full disk, a repeated key) in
// Portuguese; anything else in the engine's own words, which only a support person needs.
QString MensagemSqlite(int codigo, const QString& textoDoMotor);
// The same for the last failure on `banco`.
QString MensagemSqlite(sqlite3* banco);

// True when `codigo` says another program holds the database longer than the wait.
bool EmUsoPorOutroPrograma(int codigo);
