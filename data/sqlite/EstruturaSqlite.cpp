#include "data/sqlite/EstruturaSqlite.h"

#include "data/ErroSql.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

QSqlQuery consulta(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    ExecutaOuFalha(q, sql);
    return q;
}

} // namespace

namespace EstruturaSqlite {

std::vector<ColunaDeclarada> ColunasDeclaradas(const QSqlDatabase& db, const QString& tabela) {
    std::vector<ColunaDeclarada> colunas;
    QSqlQuery q = consulta(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabela));
    while (q.next()) {
        ColunaDeclarada c;
        c.nome = q.value("name").toString();
        c.tipo = q.value("type").toString();
        c.obrigatoria = q.value("notnull").toInt() != 0;
        // A column without a DEFAULT leaves padrao as it was constructed.
        if (!q.value("dflt_value").isNull())
            c.padrao = q.value("dflt_value").toString();
        // pk is 0 for a column outside the primary key; otherwise it is the column's 1-based place
        // in that key.
        c.posicaoNaChave = q.value("pk").toInt();
        colunas.push_back(c);
    }
    return colunas;
}

QStringList IndicesCriados(const QSqlDatabase& db, const QString& tabela) {
    QSqlQuery q(db);
    QStringList nomes;
    if (!q.exec(QStringLiteral("PRAGMA index_list(\"%1\")").arg(tabela)))
        return nomes;
    // Origin "c" marks indexes made by CREATE INDEX, which leaves out those SQLite makes for
    // UNIQUE and PRIMARY KEY constraints.
    while (q.next())
        if (q.value("origin").toString() == "c")
            nomes << q.value("name").toString();
    return nomes;
}

QStringList DefinicoesDependentes(const QSqlDatabase& db, const QString& tabela) {
    QSqlQuery q(db);
    // Indexes that SQLite makes on its own have no sql text, so they are left out. The table name
    // matches regardless of letter case.
    q.prepare("SELECT sql FROM sqlite_master WHERE tbl_name = :TABELA COLLATE NOCASE "
              "AND type IN ('index', 'trigger') AND sql IS NOT NULL");
    q.bindValue(":TABELA", tabela);
    ExecutaOuFalha(q);
    QStringList definicoes;
    while (q.next())
        definicoes << q.value(0).toString();
    return definicoes;
}

std::optional<QStringList> TabelasDoArquivo(const QSqlDatabase& db, QSqlError& erro) {
    QSqlQuery q(db);
    if (!q.exec("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        erro = q.lastError();
        return std::nullopt;
    }
    QStringList nomes;
    while (q.next())
        nomes << q.value(0).toString();
    return nomes;
}

void ExigeGravacaoDuravel(const QSqlDatabase& db) {
    consulta(db, QStringLiteral("PRAGMA synchronous = FULL"));
}

} // namespace EstruturaSqlite
