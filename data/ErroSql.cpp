#include "data/ErroSql.h"

#include "core/Erro.h"

#include <QSqlQuery>

QString TextoErroSql(const QSqlError& erro) {
    const QString doBanco = erro.databaseText().trimmed();
    return doBanco.isEmpty() ? erro.text().trimmed() : doBanco;
}

void ExecutaOuFalha(QSqlQuery& q) {
    if (!q.exec())
        GeraErro(TextoErroSql(q.lastError()));
}

void ExecutaOuFalha(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql))
        GeraErro(TextoErroSql(q.lastError()));
}
