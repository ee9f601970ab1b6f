#pragma once

#include "data/sqlite/ComandoSqlite.h"
#include "interchange/ItemArquivo.h"

#include <QSet>

// The LIC_PRODUTO columns both imports fill alike from every item: its lot number and what
// `ItemArquivo` holds. The parameters are looked up once, for the loop over the items.
class ColunasProduto {
public:
    explicit ColunasProduto(const ComandoSqlite& insere);

    // Binds the item's shared columns. An item whose key (Seq, product, sub-item) was already
    // written in this run is refused: an empty sub-item is stored as no value, which SQLite's key
    // would let through twice.
    void liga(ComandoSqlite& insere, const ItemArquivo& item, int nroLote, const QString& subItem);

private:
    QSet<QString> chaves_;
    int nroLote_;
    int seq_;
    int codProduto_;
    int descProduto_;
    int detProduto_;
    int undDesc_;
    int undSigla_;
};
