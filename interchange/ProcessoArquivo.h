#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// A process file once read: every value already converted, cut to its width and decoded, so
// that writing it to the tables cannot fail on the file's contents.

struct DadosGeraisProcesso {
    QString vAPP;
    int anoProcesso = 0;
    QString numProcesso;
    QString numLicitacao;
    QString municipio;
    int codEntidade = 0;
    QString desEntidade;
    QString modalidade;
    QString julgamento;
    QString objeto;
    QString tipoInformacao;
    QString documento; // of the supplier chosen at import, not of the file
    QDate dataGeracao;
    int licDiferenciada = 0;
    QString tipoXML;
    int maiorDesconto = 0;
    int tipoObjeto = 0;
    int enviarValorReferencia = 0;
};

// One `Lote` element of a lot process, as its items carry it.
struct LoteProcesso {
    int numLote = 0;
    QString descLote;
    double valorReferenciaLote = 0;
    int tipoProposta = 0;
    int tipoCotaLote = 0;
};

struct ItemProcesso {
    int lote = -1; // index into `ProcessoArquivo::lotes`; -1 in an item process
    std::optional<int> seq;
    std::optional<int> codigoProd;
    QString descProd;
    QString descProdDet;
    QString unidadeMedida;
    QString siglaUnidMedida;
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
    DadosGeraisProcesso dadosGerais;
    std::vector<LoteProcesso> lotes;
    std::vector<ItemProcesso> itens; // file order
    std::vector<QuantidadeProcesso> quantidades;
    std::vector<QString> marcas; // only when brands were asked for
};
