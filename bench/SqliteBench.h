#pragma once

#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

// Straight SQLite writes for the benchmarks that build a large proposal before they measure; a
// failure ends the benchmark with SQLite's message.

inline void executa(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(1);
    }
}

inline sqlite3_stmt* prepara(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(1);
    }
    return st;
}

// The `solicitacoes` quantity rows (2.5 each) of item `seq`, product 100000 + `seq`, through
// `qtde`: an insert into LIC_PRODUTO_QTDE whose parameters are SEQ_ITEM, SEQ, COD_PRODUTO, QTDE.
inline void insereQuantidades(sqlite3_stmt* qtde, int seq, int solicitacoes) {
    for (int s = 1; s <= solicitacoes; ++s) {
        sqlite3_bind_int(qtde, 1, s);
        sqlite3_bind_int(qtde, 2, seq);
        sqlite3_bind_int(qtde, 3, 100000 + seq);
        sqlite3_bind_double(qtde, 4, 2.5);
        sqlite3_step(qtde);
        sqlite3_reset(qtde);
    }
}
