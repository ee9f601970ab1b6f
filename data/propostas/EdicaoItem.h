#pragma once

#include <QString>
#include <optional>

// The values of an item that the supplier types (LIC_PRODUTO's VLR_UNT, ITE_PERC_DESC, MARCA and
// COD_GGREM): what a save writes, and what a screen keeps while the item is typed and not saved.
// A refused save leaves it as it is, so the typed values are never lost.
struct EdicaoItem {
    std::optional<double> preco; // empty: no price
    std::optional<double> desconto;
    QString marca;
    QString codGgrem;

    bool operator==(const EdicaoItem&) const = default;
};
