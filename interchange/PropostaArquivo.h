#pragma once

#include "interchange/DadosGeraisArquivo.h"
#include "interchange/ItemArquivo.h"

#include <QString>
#include <optional>
#include <vector>

// A proposal file once read and deciphered: every value converted and cut to its width, so
// that writing it to the tables cannot fail on the file's contents.

struct FornecedorProposta {
    QString cpfCnpj;
    QString nome;
    QString nomeFantasia;
    QString endereco;
    QString complemento;
    QString bairro;
    QString cep;
    QString cidade;
    QString rgIe;
    QString fone;
    QString email;
    int tipo = 0;
    QString obs;
    QString site;
    QString tipoFornecedor;
    int timbreSuperior = 0;
    int timbreInferior = 0;
};

struct LoteProposta {
    int numLote = 0;
    QString descLote;
    double valorReferenciaLote = 0;
};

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
    FornecedorProposta fornecedor;
    DadosGeraisArquivo dadosGerais;
    std::vector<LoteProposta> lotes;
    std::vector<ItemProposta> itens; // file order
    std::vector<QuantidadeProposta> quantidades;
    std::vector<MarcaProposta> marcas;
};
