#pragma once

#include "core/Dinheiro.h"
#include "regras/CalculosProposta.h"
#include "reports/proposta/OrigemIndices.h"
#include "reports/proposta/RelatorioProposta.h"
#include "reports/proposta/TextosRelatorio.h"

#include <optional>
#include <vector>

// The written proposal of a process judged per lot: each lot as a block (its number, description
// and quota kind, its items, and a footer with its reference value, discount and total), then
// the proposal total and the supplier's signature.
//
// A lot counts only when every one of its items is priced: otherwise its items print "0,00" as
// unit value and total, and the lot adds nothing to the proposal total. A process without lots
// prints no page.
class TfrmRelPropostaLote : public RelatorioProposta {
public:
    explicit TfrmRelPropostaLote(const PropostaArmazenada& proposta);

    // The lot heading: each lot starts a new page unless it is told otherwise.
    Banda& QRBand3() { return *QRBand3_; }
    // The summary with the proposal total: may be switched off.
    Banda& QRBand4() { return *QRBand4_; }

private:
    void FormCreate();
    void montaLote();
    void montaItem(NivelDetalhe& itens);
    void montaRodapeLote(NivelDetalhe& itens);
    void montaSumario();

    const LoteArmazenado& lote() const { return proposta().lotes[qryLote_.atual()]; }
    const ValoresLote& valoresLote() const { return valoresLotes_[qryLote_.atual()]; }
    const ItemArmazenado& item() const { return proposta().itens[qryProdutos_.atual()]; }
    const ValoresItem& valoresItem() const { return valoresItens_[qryProdutos_.atual()]; }

    MarcasPorItem marcas_;
    std::vector<ValoresItem> valoresItens_;        // per item
    std::vector<std::vector<size_t>> itensDoLote_; // per lot
    std::vector<ValoresLote> valoresLotes_;        // per lot
    std::vector<size_t> lotes_;
    OrigemIndices qryLote_;
    OrigemIndices qryProdutos_;
    Banda* QRBand3_ = nullptr;
    Banda* QRBand4_ = nullptr;

    Dinheiro TotalGeral;
};
