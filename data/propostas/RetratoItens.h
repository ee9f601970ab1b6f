#pragma once

#include "data/ChaveProposta.h"
#include "data/PropostaArmazenada.h"

#include <QSqlDatabase>
#include <QVariantList>
#include <vector>

// What the saves of some items of a proposal write, as stored, each value with its type: the items'
// VLR_UNT, ITE_PERC_DESC, MARCA, COD_GGREM and DATA_PRECO, and the proposal's EXPORTADO and
// DATA_PRECO. Taken before the saves, it takes them back byte for byte.
class RetratoItens {
public:
    // The values of `itens`, items of the proposal `chave`, as they are now.
    RetratoItens(const QSqlDatabase& db, const ChaveProposta& chave,
                 const std::vector<ItemArmazenado>& itens);

    // Writes these values back, in one unit of work, when every row is still as `atual` pictured
    // it (the same items, pictured after the saves); false, and nothing written, when one is not:
    // a later change would be lost.
    bool restaura(const QSqlDatabase& db, const RetratoItens& atual) const;

private:
    struct Item {
        int seq;
        qint64 codProduto;
        QString iteSubItem;
        QVariantList valores;
    };

    RetratoItens(const QSqlDatabase& db, const ChaveProposta& chave, const std::vector<Item>& itens);

    ChaveProposta chave_;
    std::vector<Item> itens_;
    QVariantList proposta_;
};
