#pragma once

#include "data/ComandoSqlite.h"
#include "interchange/ItemArquivo.h"

// The LIC_PRODUTO columns both imports fill alike from every item: its lot number and what
// `ItemArquivo` holds. The parameters are looked up once, for the loop over the items.
class ColunasProduto {
public:
    explicit ColunasProduto(const ComandoSqlite& insere);

    void liga(ComandoSqlite& insere, const ItemArquivo& item, int nroLote) const;

private:
    int nroLote_;
    int seq_;
    int codProduto_;
    int descProduto_;
    int detProduto_;
    int undDesc_;
    int undSigla_;
};
