#pragma once

#include "data/Fornecedor.h"
#include "data/PropostaArmazenada.h"
#include "interchange/DadosGeraisArquivo.h"
#include "interchange/ItemArquivo.h"

#include <QString>
#include <optional>
#include <vector>

// A proposal file once read and deciphered: every value converted and cut to its width, so
// that writing it to the tables cannot fail on the file's contents.

// `lote` indexes `PropostaArquivo::lotes`.
struct ItemProposta : ItemArquivo {
    std::optional<double> quantidadeTotal;
    std::optional<double> vlrUnitario;
    // Item process only:
    std::optional<double> cotaProd;
    QString iteSubItem;
    double valorReferencia = 0;
    std::optional<double> percentualDesconto;
    QString codGGRem;
};

struct QuantidadeProposta {
    int item = 0; // index into `PropostaArquivo::itens`
    int seqItem = 0;
    std::optional<double> quantidade;
};

struct MarcaProposta {
    double codProduto = 0;
    int seq = 0;
    QString marca;
};

struct PropostaArquivo {
    Fornecedor fornecedor; // every column but IMP_ASSINATURA comes from the file
    DadosGeraisArquivo dadosGerais;
    std::vector<LoteArmazenado> lotes; // number, description and reference value only
    std::vector<ItemProposta> itens;   // file order
    std::vector<QuantidadeProposta> quantidades;
    std::vector<MarcaProposta> marcas;
};
