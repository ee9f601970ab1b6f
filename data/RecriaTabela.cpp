/*
 * Rebuilds a table under a new primary key by copying it into a fresh table and swapping the
 * names, all inside one Transacao. Column declarations come from ColunasDeclaradas, and an empty
 * list is treated as a missing table. Every statement goes through ExecutaOuFalha, so any engine
 * failure raises and unwinds the unit.
 */
#include "data/RecriaTabela.h"

#include "core/Erro.h"
#include "data/ErroSql.h"
#include "data/Estrutura.h"
#include "data/Transacao.h"

#include <QSqlQuery>
#include <map>

namespace {

QSqlQuery consulta(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    ExecutaOuFalha(q, sql);
    return q;
}

std::vector<ColunaDeclarada> colunas(const QSqlDatabase& db, const QString& tabela) {
    std::vector<ColunaDeclarada> lista = ColunasDeclaradas(db, tabela);
    if (lista.empty())
        GeraErro(QStringLiteral("A tabela %1 não existe.").arg(tabela));
    return lista;
}

QString definicao(const ColunaDeclarada& c) {
    // Names are double-quoted so that mixed case and reserved words survive; the type text is
    // copied exactly as declared.
    QString def = "\"" + c.nome + "\" " + c.tipo;
    if (c.obrigatoria)
        def += " NOT NULL";
    if (c.padrao)
        def += " DEFAULT " + *c.padrao;
    return def;
}

} // namespace

QStringList ChavePrimaria(const QSqlDatabase& db, const QString& tabela) {
    std::map<int, QString> porPosicao;
    // A posicaoNaChave above 0 marks a key column, and the map orders the columns by it. For
    // example, B at position 2 and A at position 1 give [A, B].
    for (const ColunaDeclarada& c : colunas(db, tabela))
        if (c.posicaoNaChave > 0)
            porPosicao[c.posicaoNaChave] = c.nome;
    QStringList chave;
    for (const auto& [posicao, nome] : porPosicao)
        chave << nome;
    return chave;
}

void RecriaTabela(const QSqlDatabase& db, const QString& tabela, const QStringList& chave) {
    QStringList definicoes, nomes;
    for (const ColunaDeclarada& c : colunas(db, tabela)) {
        definicoes << definicao(c);
        nomes << "\"" + c.nome + "\"";
    }
    if (!chave.isEmpty())
        definicoes << "PRIMARY KEY (" + chave.join(", ") + ")";

    // Index and trigger definitions are read before the old table is dropped, since dropping it
    // removes them; they are replayed on the renamed table.
    const QStringList dependentes = DefinicoesDependentes(db, tabela);

    const QString nova = tabela + "_RECRIADA";
    const QString lista = nomes.join(", ");
    Transacao transacao(db);
    consulta(db, QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(nova, definicoes.join(", ")));
    // Naming the columns on both sides puts each value into its own column. The key is only a
    // constraint, so the column order matches.
    consulta(db, QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %2 FROM \"%3\"").arg(nova, lista, tabela));
    consulta(db, QStringLiteral("DROP TABLE \"%1\"").arg(tabela));
    consulta(db, QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(nova, tabela));
    for (const QString& sql : dependentes)
        consulta(db, sql);
    transacao.confirma();
}
