#include "data/ChaveProposta.h"

#include "data/ComandoSqlite.h"

#include <QSqlQuery>
#include <QVariant>

void ChaveProposta::liga(ComandoSqlite& instrucao) const {
    instrucao.ligaInteiro(instrucao.parametro(":ANO"), ano);
    instrucao.ligaTexto(instrucao.parametro(":PROCESSO"), processo);
    instrucao.ligaTexto(instrucao.parametro(":COD_MUNICIPIO"), municipio);
    instrucao.ligaInteiro(instrucao.parametro(":RED_GESTORA"), redGestora);
    instrucao.ligaTexto(instrucao.parametro(":CPF_CNPJ"), cpfCnpj);
}

void ChaveProposta::liga(QSqlQuery& consulta) const {
    consulta.bindValue(QStringLiteral(":ANO"), ano);
    consulta.bindValue(QStringLiteral(":PROCESSO"), processo);
    consulta.bindValue(QStringLiteral(":COD_MUNICIPIO"), municipio);
    consulta.bindValue(QStringLiteral(":RED_GESTORA"), redGestora);
    consulta.bindValue(QStringLiteral(":CPF_CNPJ"), cpfCnpj);
}

QString CondicaoChave(const QString& tabela) {
    QString condicao;
    for (const char* coluna : {"ANO", "PROCESSO", "COD_MUNICIPIO", "RED_GESTORA", "CPF_CNPJ"}) {
        if (!condicao.isEmpty())
            condicao += QStringLiteral(" AND ");
        condicao += tabela + '.' + QLatin1String(coluna) + QStringLiteral(" = :") + QLatin1String(coluna);
    }
    return condicao;
}
