#pragma once

#include "data/PropostaArmazenada.h"

#include <QString>
#include <vector>

// A process file once read: the empty proposal it gives one supplier, every value already
// converted, cut to its width and decoded, so that writing it to the tables cannot fail on the
// file's contents. The proposal has no supplier row, prices, brands or brand rows; its items'
// quota kinds are the import's to classify.
struct ProcessoArquivo {
    PropostaArmazenada proposta;
    // The brand list the file offers the catalogue (DadosMarcas), when it was asked for.
    std::vector<QString> marcas;
};
