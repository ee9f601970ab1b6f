/*
 * Sends each catalogue question, and the durability setting, to the PostgreSQL or the SQLite
 * implementation. EmPostgres decides again on every call from the connection passed in. No state
 * is kept between calls, so connections to both engines go through the same functions.
 */
#include "data/Estrutura.h"

#include "data/postgresql/EstruturaPostgres.h"
#include "data/sqlite/EstruturaSqlite.h"

#include "data/Motor.h"

#include <QSqlDriver>

std::vector<ColunaDeclarada> ColunasDeclaradas(const QSqlDatabase& db, const QString& tabela) {
    return EmPostgres(db) ? EstruturaPostgres::ColunasDeclaradas(db, tabela)
                          : EstruturaSqlite::ColunasDeclaradas(db, tabela);
}

QStringList IndicesCriados(const QSqlDatabase& db, const QString& tabela) {
    return EmPostgres(db) ? EstruturaPostgres::IndicesCriados(db, tabela)
                          : EstruturaSqlite::IndicesCriados(db, tabela);
}

QStringList DefinicoesDependentes(const QSqlDatabase& db, const QString& tabela) {
    return EmPostgres(db) ? EstruturaPostgres::DefinicoesDependentes(db, tabela)
                          : EstruturaSqlite::DefinicoesDependentes(db, tabela);
}

std::optional<QStringList> TabelasDoArquivo(const QSqlDatabase& db, QSqlError& erro) {
    return EmPostgres(db) ? EstruturaPostgres::TabelasDoArquivo(db, erro)
                          : EstruturaSqlite::TabelasDoArquivo(db, erro);
}

void ExigeGravacaoDuravel(const QSqlDatabase& db) {
    // The conditional operator serves as an if/else here: both arms are void calls, and only the
    // chosen engine's one runs.
    EmPostgres(db) ? EstruturaPostgres::ExigeGravacaoDuravel(db) : EstruturaSqlite::ExigeGravacaoDuravel(db);
}
