#pragma once

#include "data/Estrutura.h"

// PostgreSQL's side of data/Estrutura: the information schema and pg_indexes of the connection's
// current schema. Names come back in capitals, as the program writes them unquoted.
namespace EstruturaPostgres {

std::vector<ColunaDeclarada> ColunasDeclaradas(const QSqlDatabase& db, const QString& tabela);
QStringList IndicesCriados(const QSqlDatabase& db, const QString& tabela);
QStringList DefinicoesDependentes(const QSqlDatabase& db, const QString& tabela);
std::optional<QStringList> TabelasDoArquivo(const QSqlDatabase& db, QSqlError& erro);
void ExigeGravacaoDuravel(const QSqlDatabase& db);

} // namespace EstruturaPostgres
