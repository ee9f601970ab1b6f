#pragma once

#include <QSqlDatabase>

struct sqlite3;

// Counts the SQL statements run on a connection while it lives: how the benchmarks and tests
// show that an operation costs a fixed number of statements.
class ContadorComandos {
public:
    explicit ContadorComandos(const QSqlDatabase& db);
    ~ContadorComandos();
    ContadorComandos(const ContadorComandos&) = delete;
    ContadorComandos& operator=(const ContadorComandos&) = delete;

    long long total() const { return total_; }

private:
    sqlite3* banco_ = nullptr;
    long long total_ = 0;
};
