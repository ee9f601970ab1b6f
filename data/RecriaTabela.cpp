#include "data/RecriaTabela.h"

#include "core/Erro.h"
#include "data/ErroSql.h"
#include "data/Transacao.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <map>

namespace {

QSqlQuery consulta(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    ExecutaOuFalha(q, sql);
    return q;
}

struct Coluna {
    QString nome;
    QString definicao;
    int posicaoNaChave;
};

std::vector<Coluna> colunas(const QSqlDatabase& db, const QString& tabela) {
    std::vector<Coluna> lista;
    QSqlQuery q = consulta(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabela));
    while (q.next()) {
        const QString nome = q.value("name").toString();
        QString def = "\"" + nome + "\" " + q.value("type").toString();
        if (q.value("notnull").toInt() != 0)
            def += " NOT NULL";
        if (!q.value("dflt_value").isNull())
            def += " DEFAULT " + q.value("dflt_value").toString();
        lista.push_back({nome, def, q.value("pk").toInt()});
    }
    if (lista.empty())
        GeraErro(QStringLiteral("A tabela %1 não existe.").arg(tabela));
    return lista;
}

} // namespace

QStringList ChavePrimaria(const QSqlDatabase& db, const QString& tabela) {
    std::map<int, QString> porPosicao;
    for (const Coluna& c : colunas(db, tabela))
        if (c.posicaoNaChave > 0)
            porPosicao[c.posicaoNaChave] = c.nome;
    QStringList chave;
    for (const auto& [posicao, nome] : porPosicao)
        chave << nome;
    return chave;
}

void RecriaTabela(const QSqlDatabase& db, const QString& tabela, const QStringList& chave) {
    QStringList definicoes, nomes;
    for (const Coluna& c : colunas(db, tabela)) {
        definicoes << c.definicao;
        nomes << "\"" + c.nome + "\"";
    }
    if (!chave.isEmpty())
        definicoes << "PRIMARY KEY (" + chave.join(", ") + ")";

    QStringList dependentes;
    {
        QSqlQuery q(db);
        q.prepare("SELECT sql FROM sqlite_master WHERE tbl_name = :TABELA COLLATE NOCASE "
                  "AND type IN ('index', 'trigger') AND sql IS NOT NULL");
        q.bindValue(":TABELA", tabela);
        ExecutaOuFalha(q);
        while (q.next())
            dependentes << q.value(0).toString();
    }

    const QString nova = tabela + "_RECRIADA";
    const QString lista = nomes.join(", ");
    Transacao transacao(db);
    consulta(db, QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(nova, definicoes.join(", ")));
    consulta(db, QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %2 FROM \"%3\"").arg(nova, lista, tabela));
    consulta(db, QStringLiteral("DROP TABLE \"%1\"").arg(tabela));
    consulta(db, QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(nova, tabela));
    for (const QString& sql : dependentes)
        consulta(db, sql);
    transacao.confirma();
}
