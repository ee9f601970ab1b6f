/*
 * Turns a failed Qt SQL statement into the message the user reads, choosing the PostgreSQL or the
 * SQLite wording by the driver's engine. The ExecutaOuFalha pair run a statement and raise that
 * message through GeraErro when it fails. EmUsoPorOutroPrograma reads the native code as a number.
 */
#include "data/ErroSql.h"

#include "core/Erro.h"
#include "data/postgresql/MensagemPostgres.h"
#include "data/sqlite/MensagemSqlite.h"

#include <QSqlQuery>

QString TextoErroSql(const QSqlError& erro, QSqlDriver::DbmsType motor) {
    const QString doBanco = erro.databaseText().trimmed();
    const QString texto = doBanco.isEmpty() ? erro.text().trimmed() : doBanco;
    // QPSQL gives the SQLSTATE as the native code, QSQLITE the extended result code.
    if (motor == QSqlDriver::PostgreSQL)
        return MensagemPostgres(erro.nativeErrorCode(), texto);
    bool numerico = false;
    // A native code that is not a number, such as an empty one, becomes 0. MensagemSqlite has no
    // case for 0, so the engine's own text is returned.
    const int codigo = erro.nativeErrorCode().toInt(&numerico);
    return MensagemSqlite(numerico ? codigo : 0, texto);
}

void ExecutaOuFalha(QSqlQuery& q) {
    if (!q.exec())
        GeraErro(TextoErroSql(q.lastError(), q.driver()->dbmsType()));
}

void ExecutaOuFalha(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql))
        GeraErro(TextoErroSql(q.lastError(), q.driver()->dbmsType()));
}

bool EmUsoPorOutroPrograma(const QSqlError& erro) {
    return EmUsoPorOutroPrograma(erro.nativeErrorCode().toInt());
}
