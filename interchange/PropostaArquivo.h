#pragma once

#include <QDate>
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

struct DadosGeraisProposta {
    int anoProcesso = 0;
    QString numProcesso;
    QString numLic;
    QString municipio;
    int codEntidade = 0;
    QString desEntidade;
    QString modalidade;
    QString julgamento;
    QString objeto;
    QString tipoInformacao;
    QString documento;
    QDate dataGeracao; // null when the file leaves it empty
    QString vAPP;
    int licDiferenciada = 0;
    QString tipoXML;
    int maiorDesconto = 0;
    int tipoObjeto = 0;
    int enviarValorReferencia = 0;
};

struct LoteProposta {
    int numLote = 0;
    QString descLote;
    double valorReferenciaLote = 0;
};

struct ItemProposta {
    int lote = -1; // index into `PropostaArquivo::lotes`; -1 in an item process
    std::optional<int> seq;
    std::optional<int> codigoProd;
    QString descProd;
    QString descProdDet;
    QString unidadeMedida;
    QString siglaUnidMedida;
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
    DadosGeraisProposta dadosGerais;
    std::vector<LoteProposta> lotes;
    std::vector<ItemProposta> itens; // file order
    std::vector<QuantidadeProposta> quantidades;
    std::vector<MarcaProposta> marcas;
};
