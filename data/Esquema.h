#pragma once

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

// The current structure of the database: the one place that spells out every table and index,
// used both to create a fresh data folder and to bring an older one up to date.
namespace Esquema {

// The nine tables, in creation order.
const QStringList& tabelas();
// The tables an installation always had; the program creates the others when they are missing.
const QStringList& tabelasInstaladas();
// The CREATE TABLE statement of one of the tables.
QString criaTabela(const QString& tabela);
// The secondary indexes.
const std::vector<DefinicaoIndice>& indices();
// The index name on disk.
QString nomeIndice(const QString& tabela, const QString& nome);
// The CREATE INDEX statement of a secondary index.
QString criaIndice(const DefinicaoIndice& indice);
// Every statement that builds an empty current database, tables first.
QStringList comandos();

} // namespace Esquema
