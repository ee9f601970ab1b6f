/*
 * Answers BuscaTextos with two statements that are prepared once and then reused. One counts the
 * texts holding a word, and the other lists the texts holding every word along with their
 * bm25_contado score. Each call binds its values, reads the rows, then resets its statement for
 * the next call.
 */
#include "data/sqlite/BuscaTextosSqlite.h"

#include "data/sqlite/Bm25Contado.h"

namespace {

// The quotes make FTS5 read the word as a single string, not as query syntax.
QString frase(const QString& palavra) {
    return QLatin1Char('"') + palavra + QLatin1Char('"');
}

// The ranking function must be known to the connection before a statement that uses it prepares.
QString comBm25Contado(const QSqlDatabase& db, const QString& sql) {
    RegistraBm25Contado(db);
    return sql;
}

} // namespace

BuscaTextosSqlite::BuscaTextosSqlite(const QSqlDatabase& db)
    : contaTextos_(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM TEXTO_PRODUTO_FTS "
                                      "WHERE TEXTO_PRODUTO_FTS MATCH :PALAVRA LIMIT :LIMITE)")),
      busca_(db, comBm25Contado(
                     db, QStringLiteral("SELECT rowid, bm25_contado(TEXTO_PRODUTO_FTS, :CONTAGENS) "
                                        "FROM TEXTO_PRODUTO_FTS WHERE TEXTO_PRODUTO_FTS MATCH :CONSULTA"))) {}

// The inner LIMIT stops the count at limite: with limite 500, a word found in 9000 texts gives
// 500.
qint64 BuscaTextosSqlite::textosCom(const QString& palavra, qint64 limite) {
    contaTextos_.ligaTexto(1, frase(palavra));
    contaTextos_.ligaInteiro(2, limite);
    contaTextos_.proximo();
    const qint64 n = contaTextos_.inteiro(0);
    contaTextos_.reinicia();
    return n;
}

// textosComPalavra needs one count per word, in the same order. For example, words {caneta, azul}
// with counts {12, 300} bind `"caneta" AND "azul"` and "12 300".
std::vector<std::pair<qint64, double>> BuscaTextosSqlite::busca(const QStringList& palavras,
                                                                const std::vector<qint64>& textosComPalavra) {
    QStringList frases, contagens;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        frases << frase(palavras[i]);
        contagens << QString::number(textosComPalavra[std::size_t(i)]);
    }
    busca_.ligaTexto(busca_.parametro(":CONSULTA"), frases.join(QStringLiteral(" AND ")));
    busca_.ligaTexto(busca_.parametro(":CONTAGENS"), contagens.join(QLatin1Char(' ')));
    std::vector<std::pair<qint64, double>> notas;
    while (busca_.proximo())
        notas.emplace_back(busca_.inteiro(0), busca_.real(1));
    busca_.reinicia();
    return notas;
}
