#pragma once

#include "data/ComandoSql.h"
#include "data/historico/BuscaTextos.h"

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The stored product texts (TEXTO_PRODUTO) like a given one, through their full-text index: words
// compared without letter case or accents, texts ranked by bm25.
//
// A stored text is like the item's when it holds every word of the item's text, in any order and
// with any punctuation, and its bm25 reaches kSemelhancaMinima of the bm25 of the item's own text:
// the words being the same, what lowers it is length, so a text that says a word or two more about
// the same product is like it, one about twice as long is not. Words found in half the stored
// texts or more are left out (bm25 gives them no weight), unless that leaves none.
//
// The index is asked for the texts that hold the item text's kPalavrasNaBusca rarest words, ranked
// over those (holding every word, a text gets the same share of its score from any of them); the
// other words are then looked for in the few texts found: each word asked of the index costs a
// read of its part of the index, whatever the number of texts found. The number of texts that hold each word
// is counted once while the object lives, for the items of a whole proposal, and handed to the ranking
// (bm25_contado) instead of being counted again at every query.
class TextosSemelhantes {
public:
    static constexpr double kSemelhancaMinima = 0.8;
    static constexpr std::size_t kPalavrasNaBusca = 4;

    explicit TextosSemelhantes(const QSqlDatabase& db);
    ~TextosSemelhantes();

    // The stored texts like `texto`, `texto` itself among them; none when `texto` is not stored
    // (a proposal's texts are stored with it) or holds no word.
    QStringList de(const QString& texto);

private:
    qint64 textosCom(const QString& palavra);
    std::vector<std::pair<qint64, QString>> palavrasComPeso(const QString& texto);

    std::unique_ptr<BuscaTextos> busca_;
    ComandoSql idTexto_;
    ComandoSql textoDoId_;
    qint64 totalTextos_ = 0;
    QHash<QString, qint64> textosPorPalavra_;
};
