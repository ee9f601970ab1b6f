#pragma once

#include "core/Dinheiro.h"
#include "data/ChaveProposta.h"
#include "data/Fornecedor.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// A whole proposal as the tables hold it: what the proposal screen, the export, the reports and
// the readjustment all read. Empty columns stay empty (nullopt), since the files and the screens
// tell an empty value from a zero.

// The LICITACAO row.
struct CabecalhoProposta {
    ChaveProposta chave;
    QString numLic;
    QString desGestora;
    QString modalidade;
    QString tipoJulgamento;
    QString tipoLic; // "ITEM" or "LOTE"
    QString objetoLic;
    QDate dataGeracao; // null when empty
    std::optional<int> versaoGeracao;
    QString exportado; // "S" or "N"
    std::optional<int> licSDifer;
    std::optional<int> licMaiorDesconto;
    std::optional<int> licTpObj;
    std::optional<int> readequaExportada;
    std::optional<int> enviarVlrRef;
    QString dataPreco; // DATA_PRECO: when its latest price was saved (ISO text as stored), or empty

    bool porLote() const { return tipoLic == QLatin1String("LOTE"); }
    bool porItem() const { return tipoLic == QLatin1String("ITEM"); }
    // The yes/no columns hold 1 for yes; anything else, empty included, is no.
    bool diferenciada() const { return licSDifer == 1; }
    bool maiorDesconto() const { return licMaiorDesconto == 1; }
    bool enviaValorReferencia() const { return enviarVlrRef == 1; }
    bool comGgrem() const { return licTpObj == 6; }
    bool operator==(const CabecalhoProposta&) const = default;
};

// The LOTE row: also what the imports stage for each lot of a file.
struct LoteArmazenado {
    int nroLote = 0;
    QString descLote;
    std::optional<double> vlrRef;
    std::optional<int> tipoProp;
    std::optional<int> tipoCota;
    std::optional<double> vlrReadequa;
    std::optional<double> vlrReadeqNew;
    bool operator==(const LoteArmazenado&) const = default;
};

// One LIC_PRODUTO_QTDE row of an item.
struct QuantidadeArmazenada {
    int seqItem = 0;
    std::optional<double> qtde;
    bool operator==(const QuantidadeArmazenada&) const = default;
};

// The LIC_PRODUTO row with its quantity rows.
struct ItemArmazenado {
    int seq = 0;
    qint64 codProduto = 0;
    QString detProduto;
    QString undSigla;
    QString undDesc;
    std::optional<double> qtde;
    std::optional<Dinheiro> vlrUnt;
    std::optional<int> nroLote;
    QString marca;
    QString descProduto;
    std::optional<double> cotaProduto;
    QString iteSubItem;
    std::optional<int> tipoCota;
    std::optional<double> ipVlrRef;
    std::optional<double> itePercDesc;
    std::optional<int> ipTipoProp;
    QString codGgrem;
    QString dataPreco; // DATA_PRECO: when its price was saved (ISO text as stored), empty unpriced
    std::vector<QuantidadeArmazenada> quantidades; // SEQ_ITEM order

    // A price of zero is no price: a save refuses it.
    bool comPreco() const { return vlrUnt && !vlrUnt->ehZero(); }
    bool operator==(const ItemArmazenado&) const = default;
};

// One PRODUTO_MARCA row.
struct MarcaArmazenada {
    qint64 codProduto = 0;
    int seq = 0;
    QString marca;
    bool operator==(const MarcaArmazenada&) const = default;
};

struct PropostaArmazenada {
    CabecalhoProposta cabecalho;
    std::optional<Fornecedor> fornecedor; // the FORNECEDOR row of the proposal's document
    std::vector<LoteArmazenado> lotes;    // NRO_LOTE order
    // An item process in SEQ, ITE_SUB_ITEM order; a lot process lot by lot in NRO_LOTE order,
    // each lot's items in SEQ, ITE_SUB_ITEM order.
    std::vector<ItemArmazenado> itens;
    std::vector<MarcaArmazenada> marcas; // COD_PRODUTO, SEQ order
    bool operator==(const PropostaArmazenada&) const = default;
};
