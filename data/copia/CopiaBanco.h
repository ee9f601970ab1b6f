#pragma once

#include <QSqlDatabase>
#include <QString>
#include <vector>

// What a copy carried: the rows of each table, checked on both sides.
struct TabelaCopiada {
    QString tabela;
    qint64 linhas = 0;
};

// Copies every table of the program from `origem` into `destino`, a database without any of the
// program's tables: builds the structure for the engine of `destino`, copies the rows, and before
// keeping anything checks every table on both sides — its number of rows, the sum of each of its
// number columns and the total length of its texts. All of it is one unit of work on `destino`: a
// failure or a difference leaves `destino` as it was, and raises Erro telling which table differs.
std::vector<TabelaCopiada> CopiaBanco(const QSqlDatabase& origem, const QSqlDatabase& destino);
