#pragma once

#include <QString>
#include <optional>

// A readjustment line (READEQUA_PROD_LOTE) with its item's description: what the tab shows, the
// export reads and the answer writes.
struct LinhaReadequacao {
    int nroLote = 0;
    int seq = 0;
    qint64 codProduto = 0;
    QString descProduto;
    std::optional<double> qtde;
    std::optional<double> vlrUnit;
};
