/*
 * Turns a failed libpq statement into the text the user reads. The libpq overload takes the
 * SQLSTATE and the primary message from the result, or the connection's own error text, and passes
 * them to the string overload. That overload maps the codes it knows to fixed Portuguese sentences
 * and returns the server's text unchanged for every other code.
 */
#include "data/postgresql/MensagemPostgres.h"

#include <libpq-fe.h>

QString MensagemPostgres(const QString& sqlstate, const QString& textoDoServidor) {
    if (sqlstate == QLatin1String("23505"))
        return QStringLiteral("Há registros repetidos onde o banco de dados aceita um só; nada foi gravado.");
    if (EmUsoPorOutroUsuario(sqlstate))
        return QStringLiteral("O banco de dados está em uso por outro programa; tente novamente.");
    if (sqlstate == QLatin1String("25006"))
        return QStringLiteral("O banco de dados só permite leitura; nada foi gravado.");
    if (sqlstate == QLatin1String("53100"))
        return QStringLiteral("Não há espaço livre no disco para o banco de dados; nada foi gravado.");
    // Any code in class 08, and 57P01, reads as a lost connection; only this message also shows
    // the server's text, in parentheses.
    if (sqlstate.startsWith(QLatin1String("08")) || sqlstate == QLatin1String("57P01"))
        return QStringLiteral("A conexão com o servidor PostgreSQL foi perdida; nada foi gravado (%1).")
            .arg(textoDoServidor);
    return textoDoServidor;
}

QString MensagemPostgres(pg_conn* conexao, pg_result* resultado) {
    const char* estado = resultado ? PQresultErrorField(resultado, PG_DIAG_SQLSTATE) : nullptr;
    const char* primaria = resultado ? PQresultErrorField(resultado, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    // With no result, or no primary message in it, the connection's last error text is used
    // instead.
    QString texto = QString::fromUtf8(primaria ? primaria : PQerrorMessage(conexao)).trimmed();
    // A failure with no SQLSTATE on a dead connection is given class 08, so the user sees the
    // lost-connection message.
    if (!estado && PQstatus(conexao) == CONNECTION_BAD)
        return MensagemPostgres(QStringLiteral("08006"), texto);
    // An empty SQLSTATE matches no case, so the server's text comes back as it is.
    return MensagemPostgres(QString::fromLatin1(estado ? estado : ""), texto);
}

bool EmUsoPorOutroUsuario(const QString& sqlstate) {
    return sqlstate == QLatin1String("55P03") || sqlstate == QLatin1String("40P01") ||
           sqlstate == QLatin1String("40001");
}
