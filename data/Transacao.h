#pragma once

#include <QSqlDatabase>
#include <QString>

// A unit of work on the connection: everything done between its creation and confirma() is
// kept, or none of it when it ends without confirma() (an error unwinding through it).
// The outermost one is a real transaction, so a rollback leaves the file byte for byte as it was;
// one opened inside another is a savepoint, so a unit of work may hold smaller ones that fail on
// their own.
// Statements on the tables involved must be finished before it ends.
class Transacao {
public:
    // A unit that reads before it writes and must not be overtaken by another program's write in
    // between takes the write lock at once (SQLite's BEGIN IMMEDIATE); it then waits for, or is
    // refused by, a writer already at work, instead of failing halfway.
    enum class Inicio { Adiado, ReservandoEscrita };

    explicit Transacao(const QSqlDatabase& db, Inicio inicio = Inicio::Adiado);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirma();

private:
    QSqlDatabase db_;
    QString nome_; // empty for the outermost transaction
    bool aberta_ = false;
};

// True while a unit of work is open on the connection.
bool EmTransacao(const QSqlDatabase& db);
