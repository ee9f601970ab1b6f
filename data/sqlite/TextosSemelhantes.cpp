#include "data/sqlite/TextosSemelhantes.h"

#include "data/sqlite/Bm25Contado.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The words of a text as the index's tokenizer (unicode61, diacritics removed) sees them: runs of
// letters and digits, without accents, in one letter case; each once.
QStringList palavras(const QString& texto) {
    QString dobrado = texto.normalized(QString::NormalizationForm_D);
    dobrado.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    dobrado = dobrado.toCaseFolded();
    QStringList lista;
    QString atual;
    for (const QChar c : dobrado + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            atual += c;
        } else if (!atual.isEmpty()) {
            if (!lista.contains(atual))
                lista << atual;
            atual.clear();
        }
    }
    return lista;
}

QString frase(const QString& palavra) {
    return QLatin1Char('"') + palavra + QLatin1Char('"');
}

qint64 totalTextos(const QSqlDatabase& db) {
    ComandoSql conta(db, QStringLiteral("SELECT count(*) FROM TEXTO_PRODUTO"));
    conta.proximo();
    return conta.inteiro(0);
}

// The ranking function must be known to the connection before a statement that uses it prepares.
QString comBm25Contado(const QSqlDatabase& db, const QString& sql) {
    RegistraBm25Contado(db);
    return sql;
}

} // namespace

TextosSemelhantes::TextosSemelhantes(const QSqlDatabase& db)
    : contaTextos_(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM TEXTO_PRODUTO_FTS "
                                      "WHERE TEXTO_PRODUTO_FTS MATCH :PALAVRA LIMIT :LIMITE)")),
      busca_(db, comBm25Contado(
                     db, QStringLiteral("SELECT rowid, bm25_contado(TEXTO_PRODUTO_FTS, :CONTAGENS) "
                                        "FROM TEXTO_PRODUTO_FTS WHERE TEXTO_PRODUTO_FTS MATCH :CONSULTA"))),
      idTexto_(db, QStringLiteral("SELECT ID FROM TEXTO_PRODUTO WHERE DESC_PRODUTO = :TEXTO")),
      textoDoId_(db, QStringLiteral("SELECT DESC_PRODUTO FROM TEXTO_PRODUTO WHERE ID = :ID")),
      totalTextos_(totalTextos(db)) {}

// Counted up to the half of the stored texts: past it the exact number no longer matters.
qint64 TextosSemelhantes::textosCom(const QString& palavra) {
    const auto guardado = textosPorPalavra_.constFind(palavra);
    if (guardado != textosPorPalavra_.constEnd())
        return *guardado;
    contaTextos_.ligaTexto(1, frase(palavra));
    contaTextos_.ligaInteiro(2, totalTextos_ / 2 + 1);
    contaTextos_.proximo();
    const qint64 n = contaTextos_.inteiro(0);
    contaTextos_.reinicia();
    textosPorPalavra_.insert(palavra, n);
    return n;
}

// The words that weigh (all of them when none does), rarest first, with the number of texts that
// hold each.
std::vector<std::pair<qint64, QString>> TextosSemelhantes::palavrasComPeso(const QString& texto) {
    std::vector<std::pair<qint64, QString>> lista;
    for (const QString& p : palavras(texto))
        lista.emplace_back(textosCom(p), p);
    const auto semPeso = [&](const auto& p) { return 2 * p.first >= totalTextos_; };
    if (!std::all_of(lista.begin(), lista.end(), semPeso))
        lista.erase(std::remove_if(lista.begin(), lista.end(), semPeso), lista.end());
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return lista;
}

QStringList TextosSemelhantes::de(const QString& texto) {
    idTexto_.ligaTexto(1, texto);
    const bool guardado = idTexto_.proximo();
    const qint64 proprio = guardado ? idTexto_.inteiro(0) : 0;
    idTexto_.reinicia();
    const std::vector<std::pair<qint64, QString>> comPeso =
        guardado ? palavrasComPeso(texto) : std::vector<std::pair<qint64, QString>>();
    if (comPeso.empty())
        return {};

    QStringList frases, contagens;
    for (std::size_t i = 0; i < std::min(kPalavrasNaBusca, comPeso.size()); ++i) {
        frases << frase(comPeso[i].second);
        contagens << QString::number(comPeso[i].first);
    }
    // bm25 is negative, and the better the match the lower it is.
    std::vector<std::pair<qint64, double>> notas;
    std::optional<double> notaPropria;
    busca_.ligaTexto(busca_.parametro(":CONSULTA"), frases.join(QStringLiteral(" AND ")));
    busca_.ligaTexto(busca_.parametro(":CONTAGENS"), contagens.join(QLatin1Char(' ')));
    while (busca_.proximo()) {
        notas.emplace_back(busca_.inteiro(0), busca_.real(1));
        if (notas.back().first == proprio)
            notaPropria = notas.back().second;
    }
    busca_.reinicia();
    if (!notaPropria)
        return {};

    QStringList semelhantes;
    for (const auto& [id, nota] : notas) {
        if (nota > kSemelhancaMinima * *notaPropria)
            continue;
        textoDoId_.ligaInteiro(1, id);
        if (textoDoId_.proximo()) {
            const QString candidato = textoDoId_.texto(0);
            const QStringList suas = palavras(candidato);
            if (std::all_of(comPeso.begin(), comPeso.end(),
                            [&](const auto& p) { return suas.contains(p.second); }))
                semelhantes << candidato;
        }
        textoDoId_.reinicia();
    }
    return semelhantes;
}
