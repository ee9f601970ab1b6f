/*
 * Implements BuscaTextos on PostgreSQL. The constructor switches the session to custom plans,
 * reads every stored text once to count texts and their average number of words, and prepares the
 * word-count query. The destructor resets the plan setting. textosCom counts matching texts up to
 * a limit. busca fetches the texts matching all given words and scores each one in C++.
 */
#include "data/postgresql/BuscaTextosPostgres.h"

#include "core/Erro.h"

#include <cmath>

namespace {

constexpr const char* kVetor = "to_tsvector('ofertix_textos', DESC_PRODUTO)";

QString consultaDe(const QString& parametro) {
    return QStringLiteral("plainto_tsquery('ofertix_textos', %1)").arg(parametro);
}

} // namespace

BuscaTextosPostgres::BuscaTextosPostgres(const QSqlDatabase& db)
    : db_(db),
      contaTextos_(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM TEXTO_PRODUTO WHERE %1 @@ %2 "
                                      "LIMIT :LIMITE) t")
                           .arg(QLatin1String(kVetor), consultaDe(QStringLiteral(":PALAVRA")))) {
    ComandoSql(db, QStringLiteral("SET plan_cache_mode = force_custom_plan")).executa();
    ComandoSql todos(db, QStringLiteral("SELECT DESC_PRODUTO FROM TEXTO_PRODUTO"));
    qint64 palavras = 0;
    while (todos.proximo()) {
        ++textos_;
        palavras += PalavrasDoTexto(todos.texto(0)).size();
    }
    // Stays 0 when the table is empty at construction.
    mediaPalavras_ = textos_ ? double(palavras) / double(textos_) : 0.0;
}

BuscaTextosPostgres::~BuscaTextosPostgres() {
    try {
        ComandoSql(db_, QStringLiteral("RESET plan_cache_mode")).executa();
    } catch (const Erro&) {
        // The connection is gone, and the setting with it.
    }
}

qint64 BuscaTextosPostgres::textosCom(const QString& palavra, qint64 limite) {
    contaTextos_.ligaTexto(contaTextos_.parametro(":PALAVRA"), palavra);
    contaTextos_.ligaInteiro(contaTextos_.parametro(":LIMITE"), limite);
    contaTextos_.proximo();
    const qint64 n = contaTextos_.inteiro(0);
    contaTextos_.reinicia();
    return n;
}

// fts5_aux.c's bm25 (k1 1.2, b 0.75), with the row counts given, as bm25_contado computes it.
std::vector<std::pair<qint64, double>>
BuscaTextosPostgres::busca(const QStringList& palavras, const std::vector<qint64>& textosComPalavra) {
    QStringList condicoes;
    // One @@ condition per word, each with its own parameter :P0, :P1 and so on, joined with AND
    // so a text must match them all.
    for (qsizetype i = 0; i < palavras.size(); ++i)
        condicoes << QStringLiteral("%1 @@ %2")
                         .arg(QLatin1String(kVetor), consultaDe(QStringLiteral(":P%1").arg(i)));
    ComandoSql candidatos(db_,
                          QStringLiteral("SELECT ID, DESC_PRODUTO FROM TEXTO_PRODUTO WHERE %1 ORDER BY ID")
                              .arg(condicoes.join(QStringLiteral(" AND "))));
    for (qsizetype i = 0; i < palavras.size(); ++i)
        candidatos.ligaTexto(candidatos.parametro(QStringLiteral(":P%1").arg(i).toLatin1().constData()),
                             palavras[i]);
    constexpr double k1 = 1.2;
    constexpr double b = 0.75;
    std::vector<std::pair<qint64, double>> notas;
    while (candidatos.proximo()) {
        const QStringList suas = PalavrasDoTexto(candidatos.texto(1));
        double nota = 0;
        for (qsizetype i = 0; i < palavras.size(); ++i) {
            // textosComPalavra is read at the same index as palavras, so both lists must have the
            // same length and order.
            const double n = double(textosComPalavra[std::size_t(i)]);
            double idf = std::log((double(textos_) - n + 0.5) / (n + 0.5));
            // Words held by half the texts or more give a log of zero or less, and the tiny
            // positive floor takes its place. With 100 texts, n = 10 gives log(90.5/10.5), about
            // 2.15, while n = 60 gives a negative log and so 1e-6.
            if (idf <= 0.0)
                idf = 1e-6;
            const double frequencia = double(suas.count(palavras[i]));
            // A word found once in a text of average length adds exactly its idf: 1 × 2.2 / (1 +
            // 1.2 × 1) = 1.
            nota += idf * (frequencia * (k1 + 1.0)) /
                    (frequencia + k1 * (1 - b + b * double(suas.size()) / mediaPalavras_));
        }
        // A text whose words the parsers split apart differently is not one SQLite would find.
        bool todas = true;
        for (const QString& p : palavras)
            todas = todas && suas.contains(p);
        if (todas)
            notas.emplace_back(candidatos.inteiro(0), -nota);
    }
    return notas;
}
