#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QCryptographicHash;
struct sqlite3;
struct sqlite3_stmt;

// The SQLite handle under a Qt connection (both share the system's libsqlite3).
sqlite3* HandleSqlite(const QSqlDatabase& db);

// The first column of every row `sql` gives, as texts.
QStringList TextosDaConsulta(const QSqlDatabase& db, const QString& sql);

// A prepared statement run straight on the connection's SQLite handle: the row-by-row copies of
// the upgrade and the bulk writes of the imports go through it, since Qt's per-statement overhead
// would dominate them. Named parameters (":ANO") are looked up once with `parametro` and bound by
// position in the loops.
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
    int parametro(const char* nome) const;
    void ligaInteiro(int indice, qint64 valor);
    void ligaReal(int indice, double valor);
    void ligaTexto(int indice, const QString& valor);
    // A value column takes an empty text as no value, as the data-set fields always did.
    void ligaCampo(int indice, const QString& valor);
    void ligaNulo(int indice);
    void ligaInteiro(int indice, const std::optional<int>& valor) {
        valor ? ligaInteiro(indice, *valor) : ligaNulo(indice);
    }
    void ligaReal(int indice, const std::optional<double>& valor) {
        valor ? ligaReal(indice, *valor) : ligaNulo(indice);
    }
    // Binds a value read with `valor`, with the type it was stored with.
    void ligaValor(int indice, const QVariant& valor);
    // Steps once; true while a row is available.
    bool proximo();
    // Runs a statement that returns no rows, then makes it ready to run again.
    void executa();
    // As `executa`, but a key violation (unique or primary key) is not an error: false then.
    bool executaIgnorandoChaveDuplicada();
    // Makes a statement stepped with `proximo` ready to run again.
    void reinicia();
    bool nulo(int coluna) const;
    // NULL or an empty text.
    bool vazio(int coluna) const;
    double real(int coluna) const;
    qint64 inteiro(int coluna) const;
    QString texto(int coluna) const;
    // NULL for an empty column, as the data-set fields read it.
    std::optional<double> realOpcional(int coluna) const;
    std::optional<int> inteiroOpcional(int coluna) const;
    // The column's value with the type it is stored with: qint64, double, QString, QByteArray, or
    // an invalid QVariant for NULL.
    QVariant valor(int coluna) const;
    // Adds every value of the current row to `hash`, each with its type (and a text's length), so
    // that two rows add the same only when all their values are equal.
    void acrescentaLinha(QCryptographicHash& hash) const;

private:
    [[noreturn]] void falha() const;

    sqlite3* banco_ = nullptr;
    sqlite3_stmt* comando_ = nullptr;
};
