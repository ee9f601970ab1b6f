/*
 * Builds the SQLite-only pieces of statement text by joining strings; nothing is checked or run
 * here.
 */
#include "data/sqlite/DialetoSqlite.h"

QString IgualSemCaixa(const QString& coluna, const QString& parametro) {
    // IgualSemCaixa("NOME", ":NOME") gives "NOME = :NOME COLLATE NOCASE". An explicit collation on
    // either side of the comparison decides how it compares.
    return coluna + QStringLiteral(" = ") + SemCaixa(parametro);
}

QString SemCaixa(const QString& coluna) {
    return coluna + QStringLiteral(" COLLATE NOCASE");
}

QString AtualizaNoConflito(const QString& coluna) {
    // AtualizaNoConflito("PRECO") gives "ON CONFLICT DO UPDATE SET PRECO = excluded.PRECO".
    return QStringLiteral("ON CONFLICT DO UPDATE SET %1 = excluded.%1").arg(coluna);
}

QString InsereIgnorandoRepetidos() {
    return QStringLiteral("INSERT OR IGNORE INTO");
}

QString AparaNasPontas(const QString& expressao, const QString& parametro) {
    return QStringLiteral("TRIM(") + expressao + QStringLiteral(", ") + parametro + u')';
}

QString CriaIndiceTextos() {
    return QStringLiteral("CREATE VIRTUAL TABLE TEXTO_PRODUTO_FTS USING fts5(DESC_PRODUTO, "
                          "content = 'TEXTO_PRODUTO', content_rowid = 'ID', "
                          "tokenize = 'unicode61 remove_diacritics 2')");
}

QString IdentidadeLinha(const QString& tabela) {
    return tabela + QStringLiteral(".rowid");
}
