#include "data/ErroSql.h"

QString TextoErroSql(const QSqlError& erro) {
    const QString doBanco = erro.databaseText().trimmed();
    return doBanco.isEmpty() ? erro.text().trimmed() : doBanco;
}
