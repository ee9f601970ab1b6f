#pragma once

#include "core/Dinheiro.h"
#include "data/Fornecedor.h"
#include "data/LinhaReadequacao.h"
#include "data/PropostaArmazenada.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

class FieldCipher;

// A lot under readjustment as the answer reports it.
struct LoteResposta {
    int nroLote = 0;
    // The proposal's own lot total: empty when the lot is not completely priced.
    std::optional<Dinheiro> totalLote;
    // The sum of the lot's lines, already rounded to 4 decimals.
    double valorReadequado = 0;
    std::vector<LinhaReadequacao> produtos; // SEQ order
};

struct RespostaReadequacao {
    CabecalhoProposta cabecalho;
    std::optional<Fornecedor> fornecedor;
    std::vector<LoteResposta> lotes; // only the lots under readjustment, NRO_LOTE order
};

// Told at the start of every lot (feitos 0) and after each of its lines.
using ProgressoResposta = std::function<void(int feitos, int total)>;

// The answer to a readjustment request: the supplier, the proposal's header and, per lot, the sum
// readjusted and each line's unit value and quantity, every value scrambled with `cifra`.
QByteArray EscreveRespostaReadequacao(const RespostaReadequacao& resposta, const FieldCipher& cifra,
                                      const ProgressoResposta& progresso = {});
