#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a database tells of its own structure (its catalogue), for the opening and the schema
// upgrade, and the settings the program asks of its engine, whichever engine it is.

// A column as the database declares it.
struct ColunaDeclarada {
    QString nome;
    QString tipo;                  // as declared: "VARCHAR(40)"
    bool obrigatoria = false;      // NOT NULL
    std::optional<QString> padrao; // the DEFAULT expression
    int posicaoNaChave = 0;        // from 1 in the primary key, 0 outside it
};

// The columns of `tabela` in order; empty when there is no such table. Raises Erro when the
// database cannot be read.
std::vector<ColunaDeclarada> ColunasDeclaradas(const QSqlDatabase& db, const QString& tabela);

// The names of the indexes made on `tabela` by CREATE INDEX (not those behind its keys); empty also
// when they cannot be read.
QStringList IndicesCriados(const QSqlDatabase& db, const QString& tabela);

// The statements that create the indexes and triggers of `tabela` (its name in any letters).
QStringList DefinicoesDependentes(const QSqlDatabase& db, const QString& tabela);

// The names of the database's tables; nullopt when it cannot be read as a database, `erro` then
// telling why.
std::optional<QStringList> TabelasDoArquivo(const QSqlDatabase& db, QSqlError& erro);

// A committed change must survive a power cut: the engine waits for the disk at every commit.
void ExigeGravacaoDuravel(const QSqlDatabase& db);
