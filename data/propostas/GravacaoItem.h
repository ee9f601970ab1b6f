#pragma once

#include "data/ChaveProposta.h"
#include "data/PropostaArmazenada.h"
#include "data/propostas/EdicaoItem.h"
#include "data/ComandoSql.h"

#include <QSqlDatabase>

// The writes of a typed item of one proposal. The statements are prepared once, with the
// proposal's key bound once for all their runs: a price sheet saves every item.
class GravacaoItem {
public:
    GravacaoItem(const QSqlDatabase& db, const ChaveProposta& chave);

    // Writes the typed values of `item` (found by its SEQ, product and sub-item) with `dataPreco`
    // as its price date (empty: it has no price), and marks the proposal as not exported with its
    // latest price date kept, in one unit of work: the caller's when one is open.
    void grava(const ItemArmazenado& item, const EdicaoItem& valores, const QString& dataPreco);

private:
    QSqlDatabase db_;
    ComandoSql atualizaItem_;
    ComandoSql desmarcaExportada_;
};
