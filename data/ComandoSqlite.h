#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement run straight on the connection's SQLite handle: the row-by-row copies of
// the upgrade go through it, since Qt's per-statement overhead would dominate them.
// Every failure raises Erro with SQLite's message.
class ComandoSqlite {
public:
    ComandoSqlite(const QSqlDatabase& db, const QString& sql);
    ~ComandoSqlite();
    ComandoSqlite(const ComandoSqlite&) = delete;
    ComandoSqlite& operator=(const ComandoSqlite&) = delete;

    // Binds parameter `indice` (from 1) to column `coluna` (from 0) of the current row of `origem`,
    // keeping its type and value exactly.
    void ligaColuna(int indice, const ComandoSqlite& origem, int coluna);
    void ligaInteiro(int indice, qint64 valor);
    void ligaNulo(int indice);
    // Steps once; true while a row is available.
    bool proximo();
    // Runs a statement that returns no rows, then makes it ready to run again.
    void executa();
    bool nulo(int coluna) const;
    // NULL or an empty text.
    bool vazio(int coluna) const;
    double real(int coluna) const;
    qint64 inteiro(int coluna) const;

private:
    [[noreturn]] void falha() const;

    sqlite3* banco_ = nullptr;
    sqlite3_stmt* comando_ = nullptr;
};
