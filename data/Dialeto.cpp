/*
 * Builds statement fragments for SQLite or PostgreSQL, choosing by EmPostgres or by the driver
 * type, to be spliced into larger statements. IdentidadeLinha and NaLinha are a pair: one makes a
 * row number and the other finds the row by it, so both must pack the number the same way.
 */
#include "data/Dialeto.h"

#include "data/Esquema.h"

#include "data/Motor.h"

#include <QSqlDriver>

namespace {

// A row's physical place (block, item), packed in one number and back.
QString numeroDoLugar(const QString& tabela) {
    // A ctid such as "(3,7)", read as a point, gives block 3 and item 7. These pack as 3 << 16 | 7
    // = 196615.
    return QStringLiteral("(((%1.ctid::text::point)[0]::bigint << 16) | (%1.ctid::text::point)[1]::bigint)")
        .arg(tabela);
}

} // namespace

QString IgualSemCaixa(const QString& coluna, const QString& parametro) {
    // Only the parameter side carries COLLATE NOCASE, which makes the comparison case-insensitive.
    return coluna + QStringLiteral(" = ") + SemCaixa(parametro);
}

QString IgualExato(const QSqlDatabase& db, const QString& coluna, const QString& parametro) {
    return coluna + QStringLiteral(" = ") + parametro +
           (EmPostgres(db) ? QStringLiteral(" COLLATE \"C\"") : QStringLiteral(" COLLATE BINARY"));
}

QString SemCaixa(const QString& coluna) {
    return coluna + QStringLiteral(" COLLATE NOCASE");
}

QString AtualizaNoConflito(const QString& chave, const QString& coluna) {
    // "excluded" is the row the INSERT tried to write, so `coluna` takes its new value.
    return QStringLiteral("ON CONFLICT (%1) DO UPDATE SET %2 = excluded.%2").arg(chave, coluna);
}

QString IgnorandoRepetidos() {
    return QStringLiteral(" ON CONFLICT DO NOTHING");
}

QString AparaNasPontas(const QSqlDatabase& db, const QString& expressao, const QString& parametro) {
    return (EmPostgres(db) ? QStringLiteral("BTRIM(") : QStringLiteral("TRIM(")) + expressao +
           QStringLiteral(", ") + parametro + u')';
}

QStringList CriaIndiceTextos(QSqlDriver::DbmsType motor) {
    if (motor == QSqlDriver::PostgreSQL)
        return {QStringLiteral("CREATE EXTENSION IF NOT EXISTS unaccent"),
                QStringLiteral("CREATE TEXT SEARCH CONFIGURATION ofertix_textos (COPY = simple)"),
                QStringLiteral("ALTER TEXT SEARCH CONFIGURATION ofertix_textos ALTER MAPPING FOR "
                               "asciiword, asciihword, hword_asciipart, word, hword, hword_part, numword, "
                               "numhword, hword_numpart WITH unaccent, simple"),
                QStringLiteral("CREATE INDEX TEXTO_PRODUTO_FTS ON TEXTO_PRODUTO USING gin "
                               "(to_tsvector('ofertix_textos', DESC_PRODUTO))")};
    return {QStringLiteral("CREATE VIRTUAL TABLE TEXTO_PRODUTO_FTS USING fts5(DESC_PRODUTO, "
                           "content = 'TEXTO_PRODUTO', content_rowid = 'ID', "
                           "tokenize = 'unicode61 remove_diacritics 2')")};
}

QString IdentidadeLinha(const QSqlDatabase& db, const QString& tabela) {
    return EmPostgres(db) ? numeroDoLugar(tabela) : tabela + QStringLiteral(".rowid");
}

QString NaLinha(const QSqlDatabase& db, const QString& tabela, const QString& parametro) {
    if (EmPostgres(db))
        return QStringLiteral("%1.ctid = format('(%s,%s)', %2::bigint >> 16, %2::bigint & 65535)::tid")
            .arg(tabela, parametro);
    return tabela + QStringLiteral(".rowid = ") + parametro;
}

QString OrdemEstavel(const QSqlDatabase& db, const QString& tabela) {
    // PostgreSQL orders by the primary key that Esquema gives for the table.
    return EmPostgres(db) ? Esquema::chavePrimaria(tabela) : QStringLiteral("rowid");
}
