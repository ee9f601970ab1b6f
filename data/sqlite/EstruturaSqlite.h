#pragma once

#include "data/Estrutura.h"

// SQLite's side of data/Estrutura: its catalogue (sqlite_master) and PRAGMAs.
namespace EstruturaSqlite {

std::vector<ColunaDeclarada> ColunasDeclaradas(const QSqlDatabase& db, const QString& tabela);
QStringList IndicesCriados(const QSqlDatabase& db, const QString& tabela);
QStringList DefinicoesDependentes(const QSqlDatabase& db, const QString& tabela);
std::optional<QStringList> TabelasDoArquivo(const QSqlDatabase& db, QSqlError& erro);
void ExigeGravacaoDuravel(const QSqlDatabase& db);

} // namespace EstruturaSqlite
