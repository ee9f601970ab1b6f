#pragma once

#include <QSqlDatabase>

struct ConfiguracaoBanco;
#include <QString>

// The name of the program's single database connection.
inline const QString kConexaoOfertix = QStringLiteral("dbOfertix");

// The database file of a data folder.
QString ArquivoBanco(const QString& pastaDados);

// The connection `dbOfertix`.
QSqlDatabase BancoOfertix();

// The connection `dbOfertix` with the driver the data folder's settings ask for, created closed
// when it does not exist yet: a handle that AbreConexao opens in place, for the parts of a program
// that are wired before its database opens. Without a folder, a SQLite one.
QSqlDatabase ConexaoOfertix(const QString& pastaDados = QString());

// Opens `dbOfertix` on the database of the data folder: its SQLite file, or the PostgreSQL
// server its settings name (ConfiguracaoBanco). A missing folder or database is created
// with the current structure and the version row. What could cost the user data is refused with
// Erro before anything is written: a folder or file that cannot be written, a file that is not a
// readable SQLite database, a database without the program's tables.
void AbreConexao(const QString& pastaDados);

// Opens `db`, a QPSQL connection, on the server `c` names, with the session settings the program
// works with. The password is libpq's to find; a failure raises Erro telling where it looked.
void ConectaPostgres(QSqlDatabase& db, const ConfiguracaoBanco& c, const QString& pastaDados);
