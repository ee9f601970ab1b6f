/*
 * Binds a proposal's five key columns to a statement and spells the key-matching rule twice, in
 * SQL and in memory. ANO and RED_GESTORA compare exactly and the three text columns compare
 * without letter case. The WHERE text from CondicaoChave names the same five parameters that the
 * liga overloads fill.
 */
#include "data/ChaveProposta.h"

#include "data/ComandoSql.h"
#include "data/Dialeto.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Each name is looked up on the engine statement, and the value is then bound at the position it
// gives.
void ChaveProposta::liga(ComandoSql& instrucao) const {
    instrucao.ligaInteiro(instrucao.parametro(":ANO"), ano);
    instrucao.ligaTexto(instrucao.parametro(":PROCESSO"), processo);
    instrucao.ligaTexto(instrucao.parametro(":COD_MUNICIPIO"), municipio);
    instrucao.ligaInteiro(instrucao.parametro(":RED_GESTORA"), redGestora);
    instrucao.ligaTexto(instrucao.parametro(":CPF_CNPJ"), cpfCnpj);
}

// The same five bindings for a Qt query, made by parameter name.
void ChaveProposta::liga(QSqlQuery& consulta) const {
    consulta.bindValue(QStringLiteral(":ANO"), ano);
    consulta.bindValue(QStringLiteral(":PROCESSO"), processo);
    consulta.bindValue(QStringLiteral(":COD_MUNICIPIO"), municipio);
    consulta.bindValue(QStringLiteral(":RED_GESTORA"), redGestora);
    consulta.bindValue(QStringLiteral(":CPF_CNPJ"), cpfCnpj);
}

QString CondicaoChave(const QString& tabela) {
    // The same rule as the tables' unique "Chave" index: the text columns ignore letter case.
    const auto coluna = [&](const char* nome) { return tabela + '.' + QLatin1String(nome); };
    const auto parametro = [](const char* nome) { return ':' + QLatin1String(nome); };
    QStringList condicoes;
    // For "LICITACAO" this gives "LICITACAO.ANO = :ANO AND LICITACAO.RED_GESTORA = :RED_GESTORA
    // AND LICITACAO.PROCESSO = :PROCESSO COLLATE NOCASE AND …".
    for (const char* nome : {"ANO", "RED_GESTORA"})
        condicoes << coluna(nome) + QStringLiteral(" = ") + parametro(nome);
    for (const char* nome : {"PROCESSO", "COD_MUNICIPIO", "CPF_CNPJ"})
        condicoes << IgualSemCaixa(coluna(nome), parametro(nome));
    return condicoes.join(QStringLiteral(" AND "));
}

bool MesmaChave(const ChaveProposta& a, const ChaveProposta& b) {
    const auto igual = [](const QString& x, const QString& y) {
        return x.compare(y, Qt::CaseInsensitive) == 0;
    };
    // The integers compare exactly and the texts use QString's case-insensitive compare. So
    // processo "abc" and "ABC" name the same proposal here, while operator== tells them apart.
    return a.ano == b.ano && a.redGestora == b.redGestora && igual(a.processo, b.processo) &&
           igual(a.municipio, b.municipio) && igual(a.cpfCnpj, b.cpfCnpj);
}
