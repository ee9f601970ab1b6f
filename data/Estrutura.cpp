#include "data/Estrutura.h"

#include "data/postgresql/EstruturaPostgres.h"
#include "data/sqlite/EstruturaSqlite.h"

#include <QSqlDriver>

namespace {

bool postgres(const QSqlDatabase& db) {
    return db.driver()->dbmsType() == QSqlDriver::PostgreSQL;
}

} // namespace

std::vector<ColunaDeclarada> ColunasDeclaradas(const QSqlDatabase& db, const QString& tabela) {
    return postgres(db) ? EstruturaPostgres::ColunasDeclaradas(db, tabela)
                        : EstruturaSqlite::ColunasDeclaradas(db, tabela);
}

QStringList IndicesCriados(const QSqlDatabase& db, const QString& tabela) {
    return postgres(db) ? EstruturaPostgres::IndicesCriados(db, tabela)
                        : EstruturaSqlite::IndicesCriados(db, tabela);
}

QStringList DefinicoesDependentes(const QSqlDatabase& db, const QString& tabela) {
    return postgres(db) ? EstruturaPostgres::DefinicoesDependentes(db, tabela)
                        : EstruturaSqlite::DefinicoesDependentes(db, tabela);
}

std::optional<QStringList> TabelasDoArquivo(const QSqlDatabase& db, QSqlError& erro) {
    return postgres(db) ? EstruturaPostgres::TabelasDoArquivo(db, erro)
                        : EstruturaSqlite::TabelasDoArquivo(db, erro);
}

void ExigeGravacaoDuravel(const QSqlDatabase& db) {
    postgres(db) ? EstruturaPostgres::ExigeGravacaoDuravel(db) : EstruturaSqlite::ExigeGravacaoDuravel(db);
}
