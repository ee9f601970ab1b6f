#pragma once

#include <QString>

// The pieces of statement text that are SQLite's own. Statements elsewhere in data/ ask for them
// here instead of spelling them out, so that a second engine is a second file like this one.

// "COLUNA = :PARAMETRO" compared without regard to letter case, the way the unique indexes of the
// tables compare their text columns (and so able to use those indexes).
QString IgualSemCaixa(const QString& coluna, const QString& parametro);

// `coluna` compared without regard to letter case, as an index column or an ORDER BY term.
QString SemCaixa(const QString& coluna);

// The tail of an INSERT whose row takes the place of the one already under its key, with only
// `coluna` changed: "ON CONFLICT DO UPDATE SET COLUNA = excluded.COLUNA".
QString AtualizaNoConflito(const QString& coluna);

// "INSERT OR IGNORE INTO": an insert whose rows that would repeat a unique key are skipped
// instead of failing the statement.
QString InsereIgnorandoRepetidos();

// `expressao` without any of the characters of the text bound to `parametro` at either end.
QString AparaNasPontas(const QString& expressao, const QString& parametro);

// The full-text index of the product texts in TEXTO_PRODUTO (FTS5, tokenizer unicode61 with
// diacritics removed, so that neither letter case nor accents tell two words apart). It keeps no
// copy of the texts: it reads them from TEXTO_PRODUTO when asked.
QString CriaIndiceTextos();

// The identity of a row of `tabela` ("TABELA.rowid"): read from an index that covers a query, it
// reaches the row in one step.
QString IdentidadeLinha(const QString& tabela);
