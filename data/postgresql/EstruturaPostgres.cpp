/*
 * Reads table descriptions from PostgreSQL's catalogues for the current schema and returns them in
 * the shape SQLite would give: upper-case names, types with their width or precision, key
 * positions and the indexes made outside constraints. Every lookup except TabelasDoArquivo goes
 * through consulta, which lowers the table name to match how unquoted names are stored.
 * TabelasDoArquivo reports a failure through erro and nullopt instead.
 */
#include "data/postgresql/EstruturaPostgres.h"

#include "data/ErroSql.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

QSqlQuery consulta(const QSqlDatabase& db, const QString& sql, const QString& tabela = {}) {
    QSqlQuery q(db);
    q.prepare(sql);
    // A null QString, the default, means the statement has no :TABELA to bind.
    if (!tabela.isNull())
        q.bindValue(QStringLiteral(":TABELA"), tabela.toLower());
    ExecutaOuFalha(q);
    return q;
}

// The declared type as SQLite would show it: the width or precision after the name.
QString tipoDeclarado(const QSqlQuery& q) {
    QString tipo = q.value("data_type").toString().toUpper();
    if (!q.value("character_maximum_length").isNull())
        tipo += QStringLiteral("(%1)").arg(q.value("character_maximum_length").toInt());
    else if (tipo == QLatin1String("NUMERIC") && !q.value("numeric_precision").isNull())
        tipo += QStringLiteral("(%1,%2)")
                    .arg(q.value("numeric_precision").toInt())
                    .arg(q.value("numeric_scale").toInt());
    return tipo;
}

// One column of pg_indexes for the indexes of `tabela` made by CREATE INDEX: those behind its
// constraints share their names.
QStringList indicesCriados(const QSqlDatabase& db, const QString& tabela, const QString& coluna) {
    QSqlQuery q =
        consulta(db,
                 QStringLiteral("SELECT i.%1 FROM pg_indexes i WHERE i.schemaname = current_schema() "
                                "AND i.tablename = :TABELA AND NOT EXISTS (SELECT 1 FROM pg_constraint c "
                                "WHERE c.conname = i.indexname)")
                     .arg(coluna),
                 tabela);
    QStringList valores;
    while (q.next())
        valores << q.value(0).toString();
    return valores;
}

} // namespace

namespace EstruturaPostgres {

std::vector<ColunaDeclarada> ColunasDeclaradas(const QSqlDatabase& db, const QString& tabela) {
    // The LEFT JOINs keep columns that belong to no PRIMARY KEY or UNIQUE constraint. Their
    // posicao_chave is NULL, read below as 0.
    QSqlQuery q = consulta(
        db,
        QStringLiteral(
            "SELECT c.column_name, c.data_type, c.character_maximum_length, c.numeric_precision, "
            "c.numeric_scale, c.is_nullable, c.column_default, k.ordinal_position AS posicao_chave "
            "FROM information_schema.columns c "
            "LEFT JOIN information_schema.table_constraints t ON t.table_schema = c.table_schema "
            "AND t.table_name = c.table_name AND t.constraint_type IN ('PRIMARY KEY', 'UNIQUE') "
            "LEFT JOIN information_schema.key_column_usage k ON k.constraint_name = t.constraint_name "
            "AND k.table_schema = c.table_schema AND k.table_name = c.table_name AND k.column_name = "
            "c.column_name "
            "WHERE c.table_schema = current_schema() AND c.table_name = :TABELA ORDER BY c.ordinal_position"),
        tabela);
    std::vector<ColunaDeclarada> colunas;
    while (q.next()) {
        ColunaDeclarada c;
        c.nome = q.value("column_name").toString().toUpper();
        c.tipo = tipoDeclarado(q);
        // information_schema gives is_nullable as the text YES or NO.
        c.obrigatoria = q.value("is_nullable").toString() == QLatin1String("NO");
        if (!q.value("column_default").isNull())
            c.padrao = q.value("column_default").toString();
        // Position within the key, counted from 1, or 0 when the column is outside any key.
        c.posicaoNaChave = q.value("posicao_chave").toInt();
        colunas.push_back(c);
    }
    return colunas;
}

QStringList IndicesCriados(const QSqlDatabase& db, const QString& tabela) {
    return indicesCriados(db, tabela, QStringLiteral("indexname"));
}

QStringList DefinicoesDependentes(const QSqlDatabase& db, const QString& tabela) {
    return indicesCriados(db, tabela, QStringLiteral("indexdef"));
}

std::optional<QStringList> TabelasDoArquivo(const QSqlDatabase& db, QSqlError& erro) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                               "current_schema() AND table_type = 'BASE TABLE'"))) {
        erro = q.lastError();
        return std::nullopt;
    }
    QStringList nomes;
    while (q.next())
        nomes << q.value(0).toString().toUpper();
    return nomes;
}

void ExigeGravacaoDuravel(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // Makes each commit in this session wait until its write-ahead log is flushed to disk.
    ExecutaOuFalha(q, QStringLiteral("SET synchronous_commit = on"));
}

} // namespace EstruturaPostgres
