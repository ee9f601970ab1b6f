#pragma once

#include "core/Dinheiro.h"
#include "data/PropostaArmazenada.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

class FieldCipher;

// What the pricing model computes for one lot and the file carries with it.
struct ValoresLoteArquivo {
    // The lot total; empty when the lot is not completely priced.
    std::optional<Dinheiro> total;
    // The lot discount; empty unless the process is judged by the largest discount and the lot
    // has a reference value and is completely priced.
    std::optional<double> desconto;
};

// Told at the start of every item block (feitos 0) and after each of its items.
using ProgressoEscrita = std::function<void(int feitos, int total)>;

// The whole proposal file the entity reads: one supplier's offer with its header, items (lot by
// lot in a lot process), quantities and brands, every value scrambled with `cifra`.
// `proposta.itens` are in the file's order; `valoresLotes` runs parallel to `proposta.lotes`.
QByteArray EscreveProposta(const PropostaArmazenada& proposta,
                           const std::vector<ValoresLoteArquivo>& valoresLotes, const FieldCipher& cifra,
                           const ProgressoEscrita& progresso = {});
