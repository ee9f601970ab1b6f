#include "data/ErroSql.h"

#include "core/Erro.h"
#include "data/sqlite/MensagemSqlite.h"

#include <QSqlQuery>

QString TextoErroSql(const QSqlError& erro) {
    const QString doBanco = erro.databaseText().trimmed();
    bool numerico = false;
    const int codigo = erro.nativeErrorCode().toInt(&numerico);
    return MensagemSqlite(numerico ? codigo : 0, doBanco.isEmpty() ? erro.text().trimmed() : doBanco);
}

void ExecutaOuFalha(QSqlQuery& q) {
    if (!q.exec())
        GeraErro(TextoErroSql(q.lastError()));
}

void ExecutaOuFalha(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql))
        GeraErro(TextoErroSql(q.lastError()));
}

bool EmUsoPorOutroPrograma(const QSqlError& erro) {
    return EmUsoPorOutroPrograma(erro.nativeErrorCode().toInt());
}
