#pragma once

#include "data/sqlite/ComandoSqlite.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

// The stored product texts (TEXTO_PRODUTO) like a given one, through their full-text index: words
// compared without letter case or accents, texts ranked by bm25.
//
// A stored text is like the item's when it holds every word of the item's text, in any order and
// with any punctuation, and its bm25 reaches kSemelhancaMinima of the bm25 of the item's own text:
// the words being the same, what lowers it is length, so a text that says a word or two more about
// the same product is like it, one about twice as long is not. Words found in half the stored
// texts or more are left out (bm25 gives them no weight), unless that leaves none.
//
// The index is asked for the texts that hold the item text's two rarest words, ranked over those
// two (holding every word, the same words give the same share of the score); the other words are
// then looked for in the few texts found. The number of texts that hold each word is counted once
// while the object lives, for the items of a whole proposal, and handed to the ranking
// (bm25_contado) instead of being counted again at every query.
class TextosSemelhantes {
public:
    static constexpr double kSemelhancaMinima = 0.8;

    explicit TextosSemelhantes(const QSqlDatabase& db);

    // The stored texts like `texto`, `texto` itself among them; none when `texto` is not stored
    // (a proposal's texts are stored with it) or holds no word.
    QStringList de(const QString& texto);

private:
    qint64 textosCom(const QString& palavra);

    ComandoSqlite contaTextos_;
    ComandoSqlite busca_;
    ComandoSqlite idTexto_;
    ComandoSqlite textoDoId_;
    qint64 totalTextos_ = 0;
    QHash<QString, qint64> textosPorPalavra_;
};
