/*
 * Rewrites ":NAME" parameters into PostgreSQL's numbered "$n" in one left-to-right scan. Quoted
 * parts and "--" comments are copied whole, "::" is copied as a cast, and any other colon followed
 * by a name start becomes the number of that name's first appearance. For example, ":A = :B OR :A"
 * becomes "$1 = $2 OR $1" with parametros [":A", ":B"].
 */
#include "data/postgresql/TextoPostgres.h"

namespace {

bool comecaNome(QChar c) {
    return c.isLetter() || c == u'_';
}

bool continuaNome(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The end of a quoted part that starts at `i` with `aspa`; a doubled quote stays inside.
qsizetype fimDoQuotado(const QString& sql, qsizetype i, QChar aspa) {
    for (qsizetype j = i + 1; j < sql.size(); ++j) {
        if (sql[j] != aspa)
            continue;
        // A doubled quote, as in 'd''agua', is stepped over as a pair, so the scan stays inside
        // the quoted part.
        if (j + 1 < sql.size() && sql[j + 1] == aspa) {
            ++j;
            continue;
        }
        return j + 1;
    }
    // An unclosed quote runs to the end of the text, so the rest is copied untouched.
    return sql.size();
}

} // namespace

TextoPostgres TraduzParametros(const QString& sql) {
    TextoPostgres resultado;
    resultado.texto.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype fim = fimDoQuotado(sql, i, c);
            resultado.texto += QStringView(sql).mid(i, fim - i);
            i = fim;
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            // The comment stops before its newline, which the next pass copies; without a newline
            // it runs to the end.
            const qsizetype fim = sql.indexOf(u'\n', i);
            const qsizetype ate = fim < 0 ? sql.size() : fim;
            resultado.texto += QStringView(sql).mid(i, ate - i);
            i = ate;
        } else if (c == u':' && i + 1 < sql.size() && sql[i + 1] == u':') {
            resultado.texto += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && i + 1 < sql.size() && comecaNome(sql[i + 1])) {
            qsizetype fim = i + 2;
            while (fim < sql.size() && continuaNome(sql[fim]))
                ++fim;
            // The name keeps its colon, the form parametros holds and the search below compares.
            const QString nome = sql.mid(i, fim - i);
            qsizetype numero = resultado.parametros.indexOf(nome);
            if (numero < 0) {
                resultado.parametros << nome;
                numero = resultado.parametros.size() - 1;
            }
            // Numbers are one-based, so the third distinct name becomes $3.
            resultado.texto += u'$' + QString::number(numero + 1);
            i = fim;
        } else {
            resultado.texto += c;
            ++i;
        }
    }
    return resultado;
}
