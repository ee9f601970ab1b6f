#pragma once

#include "data/PropostaArmazenada.h"

#include <vector>

class CamposElemento;

// The width of a LIC_PRODUTO text column, which an item's field is cut to.
int LarguraProduto(const char* coluna);

// Seq to SiglaUnidMedida, which every item of a process or proposal file carries and both read
// alike. A Seq or CodigoProd left empty gives 0.
void LeProduto(const CamposElemento& c, ItemArmazenado& item);

// The lots of a file as the imports have always made their LOTE rows: a lot's row is made from it
// at its first item, so a lot without items gives none, and a lot that repeats a row already made
// (its number; with `comDescricao` its description too, letter case aside) adds its items to that
// row.
class LotesArquivo {
public:
    LotesArquivo(std::vector<LoteArmazenado>& lotes, bool comDescricao);

    // The lot element just read, whose items come next.
    void abre(const LoteArmazenado& lote);
    // The number of the open lot, for one of its items.
    int numeroDoItem();

private:
    std::vector<LoteArmazenado>& lotes_;
    bool comDescricao_;
    LoteArmazenado aberto_;
    bool comItens_ = false;
};
