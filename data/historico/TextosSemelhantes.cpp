/*
 * Finds stored product texts similar to a given one by combining SQL lookups with the full-text
 * search of the engine chosen at construction. de looks up the text's own ID and weighs its
 * distinct words by how many stored texts hold each. Those counts are cached per word for the
 * object's life. It then asks the search for texts holding the rarest few words. It keeps those
 * that score close to the text's own score and hold every weighed word. The total of stored texts
 * is read once in the constructor, so texts stored later do not change it.
 */
#include "data/historico/TextosSemelhantes.h"

#include "data/postgresql/BuscaTextosPostgres.h"
#include "data/sqlite/BuscaTextosSqlite.h"

#include "data/Motor.h"

#include <QSqlDriver>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Each word once, in the order of its first appearance.
QStringList palavras(const QString& texto) {
    QStringList lista = PalavrasDoTexto(texto);
    lista.removeDuplicates();
    return lista;
}

std::unique_ptr<BuscaTextos> buscaDoMotor(const QSqlDatabase& db) {
    if (EmPostgres(db))
        return std::make_unique<BuscaTextosPostgres>(db);
    return std::make_unique<BuscaTextosSqlite>(db);
}

qint64 totalTextos(const QSqlDatabase& db) {
    ComandoSql conta(db, QStringLiteral("SELECT count(*) FROM TEXTO_PRODUTO"));
    conta.proximo();
    return conta.inteiro(0);
}

} // namespace

TextosSemelhantes::TextosSemelhantes(const QSqlDatabase& db)
    : busca_(buscaDoMotor(db)),
      idTexto_(db, QStringLiteral("SELECT ID FROM TEXTO_PRODUTO WHERE DESC_PRODUTO = :TEXTO")),
      textoDoId_(db, QStringLiteral("SELECT DESC_PRODUTO FROM TEXTO_PRODUTO WHERE ID = :ID")),
      totalTextos_(totalTextos(db)) {}

TextosSemelhantes::~TextosSemelhantes() = default;

// Counted up to the half of the stored texts: past it the exact number no longer matters.
qint64 TextosSemelhantes::textosCom(const QString& palavra) {
    const auto guardado = textosPorPalavra_.constFind(palavra);
    if (guardado != textosPorPalavra_.constEnd())
        return *guardado;
    // The cap stops counting short of all texts. With 10 stored, the limit is 6, and any count of
    // 5 or more is already without weight in palavrasComPeso.
    const qint64 n = busca_->textosCom(palavra, totalTextos_ / 2 + 1);
    textosPorPalavra_.insert(palavra, n);
    return n;
}

// The words that weigh (all of them when none does), rarest first, with the number of texts that
// hold each.
std::vector<std::pair<qint64, QString>> TextosSemelhantes::palavrasComPeso(const QString& texto) {
    std::vector<std::pair<qint64, QString>> lista;
    for (const QString& p : palavras(texto))
        lista.emplace_back(textosCom(p), p);
    // A word is without weight when at least half the texts hold it. With 10 texts, a count of 5
    // qualifies.
    const auto semPeso = [&](const auto& p) { return 2 * p.first >= totalTextos_; };
    if (!std::all_of(lista.begin(), lista.end(), semPeso))
        lista.erase(std::remove_if(lista.begin(), lista.end(), semPeso), lista.end());
    // The sort is stable, so words with equal counts keep their order in the text.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return lista;
}

QStringList TextosSemelhantes::de(const QString& texto) {
    idTexto_.ligaTexto(1, texto);
    const bool guardado = idTexto_.proximo();
    // 0 stands for "no ID" when the text is not stored. comPeso is then empty and the call returns
    // at once.
    const qint64 proprio = guardado ? idTexto_.inteiro(0) : 0;
    idTexto_.reinicia();
    const std::vector<std::pair<qint64, QString>> comPeso =
        guardado ? palavrasComPeso(texto) : std::vector<std::pair<qint64, QString>>();
    // Also reached for a stored text with no words, since palavrasComPeso then returns an empty
    // list.
    if (comPeso.empty())
        return {};

    QStringList maisRaras;
    std::vector<qint64> contagens;
    for (std::size_t i = 0; i < std::min(kPalavrasNaBusca, comPeso.size()); ++i) {
        maisRaras << comPeso[i].second;
        contagens.push_back(comPeso[i].first);
    }
    // bm25 is negative, and the better the match the lower it is.
    const std::vector<std::pair<qint64, double>> notas = busca_->busca(maisRaras, contagens);
    std::optional<double> notaPropria;
    for (const auto& [id, nota] : notas)
        if (id == proprio)
            notaPropria = nota;
    // Without the text's own score, there is nothing to measure the others against.
    if (!notaPropria)
        return {};

    QStringList semelhantes;
    for (const auto& [id, nota] : notas) {
        // With the own score at -10 the cut is -8. A text at -7 is skipped and one at -9 is kept.
        // The text itself, at -10, passes.
        if (nota > kSemelhancaMinima * *notaPropria)
            continue;
        textoDoId_.ligaInteiro(1, id);
        if (textoDoId_.proximo()) {
            const QString candidato = textoDoId_.texto(0);
            const QStringList suas = palavras(candidato);
            // Only the words in comPeso are checked, so words dropped for lack of weight need not
            // appear in the candidate.
            if (std::all_of(comPeso.begin(), comPeso.end(),
                            [&](const auto& p) { return suas.contains(p.second); }))
                semelhantes << candidato;
        }
        textoDoId_.reinicia();
    }
    return semelhantes;
}
