#pragma once

#include "data/ChaveProposta.h"

#include <QString>
#include <optional>
#include <vector>

// A readjustment request once read: plain values converted and cut to their widths.

// The request's DadosGerais: the proposal it names and the entity's own texts.
struct DadosGeraisReadequacao {
    QString vAPP;
    int anoProcesso = 0;
    QString numProcesso;
    QString municipio;
    int codEntidade = 0;
    QString desEntidade;
    QString dataGeracao;
    QString tipoXML;
    QString docFornecedor;

    // The proposal the request names, with its values as the file wrote them.
    ChaveProposta chave() const { return {anoProcesso, numProcesso, municipio, codEntidade, docFornecedor}; }
};

// One item of a lot, carrying its lot's values, one per item as the request lists them.
struct ItemReadequacao {
    int numLote = 0;
    QString descLote;
    std::optional<int> tipoProposta;
    std::optional<int> tipoCotaLote;
    double valorLote = 0; // the lot's negotiated value
    int seq = 0;
    int codProduto = 0;
    QString descProd;
    QString descProdDet;
    QString unidadeMedida;
    QString siglaUnidMedida;
    double qtde = 0;
};

struct ArquivoReadequacao {
    DadosGeraisReadequacao dadosGerais;
    std::vector<ItemReadequacao> itens; // file order
};
