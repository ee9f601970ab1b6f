/*
 * Counts statements through a SQLite trace callback that adds one to total_ as each statement
 * starts.
 */
#include "data/sqlite/ContadorComandos.h"

#include "data/ComandoSql.h"
#include "data/sqlite/ComandoSqlite.h"

#include <sqlite3.h>

namespace {

int contaComando(unsigned, void* contexto, void*, void*) {
    ++*static_cast<long long*>(contexto);
    return 0;
}

} // namespace

ContadorComandos::ContadorComandos(const QSqlDatabase& db) : banco_(HandleSqlite(db)) {
    sqlite3_trace_v2(banco_, SQLITE_TRACE_STMT, contaComando, &total_);
}

ContadorComandos::~ContadorComandos() {
    // Unhooking the trace keeps the callback from writing into total_ after the object is gone.
    sqlite3_trace_v2(banco_, 0, nullptr, nullptr);
}
