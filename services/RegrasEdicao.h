#pragma once

#include "data/PropostaArmazenada.h"

// Which columns of the proposal screen are shown for a proposal; the reports and the command
// line follow the same rules.
struct ColunasVisiveis {
    bool cota = false;           // items COTA_PRODUTO and quota class; lots quota kind
    bool descontoItem = false;   // items ITE_PERC_DESC and proposal kind
    bool referenciaItem = false; // items IP_VLR_REF and reference total
    bool referenciaLote = false; // lots LOT_VLR_REF
    bool descontoLote = false;   // lots JUL_PERC_DESC and proposal kind
    bool ggrem = false;          // items COD_GGREM
};
ColunasVisiveis VisibilidadeColunas(const CabecalhoProposta& cabecalho);

// Which of an item's values may be typed. The brand and the GGREM code always may.
struct CamposEditaveis {
    bool preco = true;
    bool desconto = false;
};
// Without the largest-discount judgement only the price is typed; with it, the item's proposal
// kind decides: by discount (1) the price is derived, by value (2) the discount is.
CamposEditaveis EdicaoPermitida(const CabecalhoProposta& cabecalho, const ItemArmazenado& item);

// The refusals of a value typed where the item does not take it (the sheet and the command line;
// the screen simply does not let the cell be typed).
extern const QString kPrecoNaoEditavel;
extern const QString kDescontoNaoEditavel;
