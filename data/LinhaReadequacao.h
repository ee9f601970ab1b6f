#pragma once

#include <QString>
#include <optional>

// A readjustment line (READEQUA_PROD_LOTE) with its item's description: what the tab shows, the
// export reads and the answer writes. A request may name an item the proposal lacks: its line is
// still checked and answered, so it is still shown, without a description.
struct LinhaReadequacao {
    int nroLote = 0;
    int seq = 0;
    qint64 codProduto = 0;
    QString descProduto;
    std::optional<double> qtde;
    std::optional<double> vlrUnit;
    bool itemNaProposta = true; // the item is in LIC_PRODUTO
};
