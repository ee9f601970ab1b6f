#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The two questions TextosSemelhantes asks of an engine's full-text index of the product texts.
class BuscaTextos {
public:
    virtual ~BuscaTextos() = default;

    // How many stored texts hold `palavra`, counted up to `limite`.
    virtual qint64 textosCom(const QString& palavra, qint64 limite) = 0;
    // The texts that hold every one of `palavras` with their bm25 (negative: the better the match,
    // the lower), `textosComPalavra` giving the number of texts that hold each word, in order.
    virtual std::vector<std::pair<qint64, double>> busca(const QStringList& palavras,
                                                         const std::vector<qint64>& textosComPalavra) = 0;
};

// The words of a text as SQLite's unicode61 tokenizer with diacritics removed sees them: runs of
// letters and digits, without accents, in one letter case; every one, repeats included.
QStringList PalavrasDoTexto(const QString& texto);
