#pragma once

#include "data/PropostaArmazenada.h"
#include "interchange/DadosGeraisArquivo.h"
#include "interchange/ItemArquivo.h"

#include <QString>
#include <optional>
#include <vector>

// A process file once read: every value already converted, cut to its width and decoded, so
// that writing it to the tables cannot fail on the file's contents.

// `lote` indexes `ProcessoArquivo::lotes`.
struct ItemProcesso : ItemArquivo {
    double quantidadeTotal = 0;
    double valorReferencia = 0;
    int tipoProposta = 0; // item process only
    std::optional<double> cotaProd;
    QString iteSubItem;
};

// One requesting unit's quantity of an item; `seqItem` counts from 1 within the item.
struct QuantidadeProcesso {
    int item = 0; // index into `ProcessoArquivo::itens`
    int seqItem = 0;
    double quantidade = 0;
};

struct ProcessoArquivo {
    DadosGeraisArquivo dadosGerais;
    std::vector<LoteArmazenado> lotes; // every `Lote` element, in file order
    std::vector<ItemProcesso> itens;   // file order
    std::vector<QuantidadeProcesso> quantidades;
    std::vector<QString> marcas; // only when brands were asked for
};
