/*
 * Declares the SQLite side of BuscaTextos, whose two statements live as long as the object and are
 * shared by every call to it.
 */
#pragma once

#include "data/ComandoSql.h"
#include "data/historico/BuscaTextos.h"

#include <QSqlDatabase>

// SQLite's answers, from the FTS5 index TEXTO_PRODUTO_FTS, ranked by bm25_contado.
class BuscaTextosSqlite : public BuscaTextos {
public:
    explicit BuscaTextosSqlite(const QSqlDatabase& db);

    qint64 textosCom(const QString& palavra, qint64 limite) override;
    std::vector<std::pair<qint64, double>> busca(const QStringList& palavras,
                                                 const std::vector<qint64>& textosComPalavra) override;

private:
    ComandoSql contaTextos_;
    ComandoSql busca_;
};
