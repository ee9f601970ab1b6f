#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QStringList>

// The pieces of statement text where the engines differ, so that a statement is written once for
// both. A case-insensitive comparison is spelled the same on both: PostgreSQL gets a collation
// named NOCASE when its schema is created.

// "COLUNA = :PARAMETRO" compared without regard to letter case, the way the unique indexes of the
// tables compare their text columns (and so able to use those indexes).
QString IgualSemCaixa(const QString& coluna, const QString& parametro);

// "COLUNA = :PARAMETRO" compared letter by letter, whatever collation the column may be given.
QString IgualExato(const QSqlDatabase& db, const QString& coluna, const QString& parametro);

// `coluna` compared without regard to letter case, as an index column or an ORDER BY term.
QString SemCaixa(const QString& coluna);

// The tail of an INSERT whose row takes the place of the one already under the unique key
// `chave` (its columns, comma separated), with only `coluna` changed.
QString AtualizaNoConflito(const QString& chave, const QString& coluna);

// The tail of an INSERT whose rows that would repeat a unique key are skipped instead of failing
// the statement.
QString IgnorandoRepetidos();

// `expressao` without any of the characters of the text bound to `parametro` at either end.
QString AparaNasPontas(const QSqlDatabase& db, const QString& expressao, const QString& parametro);

// The statements that make the full-text index of the product texts in TEXTO_PRODUTO: words
// compared without letter case or accents.
QStringList CriaIndiceTextos(QSqlDriver::DbmsType motor);

// The identity of a row of `tabela` as a number: read from an index that covers a query, it
// reaches the row in one step with `NaLinha`.
QString IdentidadeLinha(const QSqlDatabase& db, const QString& tabela);
// The condition that finds the row of `tabela` whose identity is bound to `parametro`.
QString NaLinha(const QSqlDatabase& db, const QString& tabela, const QString& parametro);

// The order in which the rows of `tabela` were written (SQLite) or of its primary key
// (PostgreSQL): an order that stays the same while the rows do.
QString OrdemEstavel(const QSqlDatabase& db, const QString& tabela);
