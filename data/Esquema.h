#pragma once

#include <QSqlDriver>
#include <QString>
#include <QStringList>

#include <vector>

// Options of a secondary or primary index.
enum OpcaoIndice { kIndicePrimario = 1, kIndiceUnico = 2, kIndiceSemCaixa = 4 };

// One index as the program knows it: the name is the short one ("Lote"); on disk it carries the
// table as prefix, because SQLite keeps tables and indexes in one case-insensitive namespace
// (an index "Lote" could not stand beside the table LOTE).
struct DefinicaoIndice {
    QString tabela;
    QString nome;
    int opcoes = 0;
    QStringList colunas;
};

// The current structure of the database: the one place that spells out every table, column,
// width and index, used to create a fresh data folder, to bring an older one up to date, and by
// the readers, the screens and the command line to cut or limit a text to its column's width.
namespace Esquema {

// One column: its declared type without the width, the width of a text column (0 for others).
struct Coluna {
    const char* nome;
    const char* tipo;
    int largura;
    bool obrigatoria; // NOT NULL

    // "NOME VARCHAR(40) NOT NULL", as CREATE TABLE declares it on SQLite.
    QString declaracao() const;
};

// The tables, in creation order.
const QStringList& tabelas();
// The tables an installation always had; the program creates the others when they are missing.
const QStringList& tabelasInstaladas();
// The columns of one of the tables, in order.
const std::vector<Coluna>& colunas(const QString& tabela);
// The width of a text column; 0 for a column without one. An unknown table or column is a
// programming error (std::invalid_argument).
int largura(const QString& tabela, const char* coluna);
// The CREATE TABLE statement of one of the tables, for `motor`.
QString criaTabela(QSqlDriver::DbmsType motor, const QString& tabela);
// The primary key's columns of one of the tables, comma separated.
QString chavePrimaria(const QString& tabela);
// The secondary indexes.
const std::vector<DefinicaoIndice>& indices();
// Those of the price memory: the supplier's items by product code and by product text, each with
// the proposal it belongs to, and the product texts once each.
const std::vector<DefinicaoIndice>& indicesMemoriaPrecos();
// The index name on disk.
QString nomeIndice(const QString& tabela, const QString& nome);
// The CREATE INDEX statement of a secondary index, for `motor`. PostgreSQL compares only texts
// without regard to letter case; SQLite takes the collation on any column.
QString criaIndice(QSqlDriver::DbmsType motor, const DefinicaoIndice& indice);
// Every statement that builds an empty current database on `motor`, tables first, then the
// full-text index of the product texts.
QStringList comandos(QSqlDriver::DbmsType motor);

} // namespace Esquema
