#pragma once

#include "data/ComandoSql.h"
#include "data/historico/BuscaTextos.h"

#include <QSqlDatabase>

// PostgreSQL's answers: the texts come from the GIN index over to_tsvector('ofertix_textos', ...)
// (unaccent, then simple), and are ranked here with FTS5's bm25 over the same words SQLite's
// tokenizer sees (PalavrasDoTexto), so that both engines rank alike. The length of all the texts
// that bm25 weighs each text's length against is counted once, when the object is made.
// While it lives, the session plans each query for its own words: a plan made once for any word
// reads every text when the word is rare, and a proposal asks for thousands of them.
class BuscaTextosPostgres : public BuscaTextos {
public:
    explicit BuscaTextosPostgres(const QSqlDatabase& db);
    ~BuscaTextosPostgres() override;

    qint64 textosCom(const QString& palavra, qint64 limite) override;
    std::vector<std::pair<qint64, double>> busca(const QStringList& palavras,
                                                 const std::vector<qint64>& textosComPalavra) override;

private:
    QSqlDatabase db_;
    ComandoSql contaTextos_;
    qint64 textos_ = 0;
    double mediaPalavras_ = 0;
};
