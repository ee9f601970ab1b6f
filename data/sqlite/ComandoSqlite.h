/*
 * Declares the statement wrapper over SQLite's C interface. The forward declarations of sqlite3
 * and sqlite3_stmt keep sqlite3.h out of every file that includes this one.
 */
#pragma once

#include "data/MotorComando.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite handle under a Qt connection (both share the system's libsqlite3).
sqlite3* HandleSqlite(const QSqlDatabase& db);

// A statement prepared on the connection's SQLite handle. Every failure raises Erro with
// SQLite's message.
class ComandoSqlite : public MotorComando {
public:
    ComandoSqlite(const QSqlDatabase& db, const QString& sql);
    ~ComandoSqlite() override;
    // Not copyable: each object finalizes its own statement in its destructor, and a copy would
    // finalize it twice.
    ComandoSqlite(const ComandoSqlite&) = delete;
    ComandoSqlite& operator=(const ComandoSqlite&) = delete;

    void ligaColuna(int indice, const MotorComando& origem, int coluna) override;
    int parametro(const char* nome) const override;
    void ligaInteiro(int indice, qint64 valor) override;
    void ligaReal(int indice, double valor) override;
    void ligaTexto(int indice, const QString& valor) override;
    void ligaNulo(int indice) override;
    void ligaValor(int indice, const QVariant& valor) override;
    bool proximo() override;
    void executa() override;
    // Batches are not kept: each row is written when executaEmLote runs, so concluiLote has
    // nothing left to do.
    void executaEmLote() override { executa(); }
    void concluiLote() override {}
    void reinicia() override;
    bool nulo(int coluna) const override;
    bool vazio(int coluna) const override;
    double real(int coluna) const override;
    qint64 inteiro(int coluna) const override;
    QString texto(int coluna) const override;
    QVariant valor(int coluna) const override;
    void acrescentaLinha(QCryptographicHash& hash) const override;

private:
    [[noreturn]] void falha() const;

    // Borrowed from the Qt connection and never closed here; comando_ is owned and finalized by
    // the destructor.
    sqlite3* banco_ = nullptr;
    sqlite3_stmt* comando_ = nullptr;
};
