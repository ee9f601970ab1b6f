#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// Helpers of every test that uses a database (with BancoTemporario, the fresh database they work
// on): fixtures are SQL scripts run with SQLite itself, the structure is read back through
// SQLite's own catalogue, rows are read as text.

// The path of a fixture file.
QString Fixture(const QString& nome);

// Runs a fixture script on the database file (created when missing), outside the program's connection.
void RodaScript(const QString& arquivoBanco, const QString& nomeFixture);
// Runs SQL text the same way (the program's connection, when open, is closed meanwhile).
void RodaSql(const QString& arquivoBanco, const QString& sql);
// Runs SQL text on a connection of its own while the program's stays open, as another program
// working on the same database would.
void RodaSqlComoOutroPrograma(const QString& arquivoBanco, const QString& sql);

// Closes the program's connection so that the file can be changed or compared.
void FechaBanco();

// "NAME TYPE" of each column of a table, in order, read through the program's connection.
QStringList Colunas(const QString& tabela);
// The primary key columns, in key order.
QStringList Chave(const QString& tabela);
// Each secondary index as "name(col collation, ...)" sorted by name; unique ones marked.
QStringList Indices(const QString& tabela);
// The rows of a query as text, one "a|b|c" line per row.
QStringList Linhas(const QString& sql);
// One value.
QVariant Valor(const QString& sql);
// Runs a statement through the program's connection; a failure fails the test.
void Executa(const QString& sql);

// The bytes of a file.
QByteArray Bytes(const QString& arquivo);

// Readable failure output.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "[\"" << l.join("\", \"").toStdString() << "\"]";
}
