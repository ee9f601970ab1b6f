#pragma once

#include "data/PropostaArmazenada.h"
#include "reports/motor/DesenhaRelatorio.h"
#include "reports/motor/DocumentoRelatorio.h"
#include "reports/motor/Relatorio.h"

// What the item report and the lot report share: the proposal they print (a copy of the one the
// caller loaded, so the report never reads the database), the banded report itself (`QuickRep1`), the
// page-total label of the footer (`TotalPagina`), the detail option, and the pages of the last
// preparation.
//
// Every preparation puts "/ " and the page count into `TotalPagina` once the pages are counted and
// only then lays that label out (Elemento::preencheNoFim), so one layout gives pages that carry the
// total.
class RelatorioProposta {
public:
    virtual ~RelatorioProposta() = default;
    RelatorioProposta(const RelatorioProposta&) = delete;
    RelatorioProposta& operator=(const RelatorioProposta&) = delete;

    Relatorio& QuickRep1() { return QuickRep1_; }
    // The footer's "/ N", filled in by every preparation once the pages are counted.
    Elemento& TotalPagina() { return *TotalPagina_; }
    // Print the GGREM line and the detailed description under every item.
    bool ImprimeDetalhe = true;

    // Lays every page out again and keeps them; returns the page count.
    int prepara();
    const DocumentoRelatorio& paginas() const { return paginas_; }

    // Title (the proposal and the supplier) and author (the supplier) of the PDF.
    MetadadosPdf metadados() const;
    const PropostaArmazenada& proposta() const { return proposta_; }

protected:
    explicit RelatorioProposta(const PropostaArmazenada& proposta);

    const Fornecedor& fornecedor() const { return fornecedor_; }
    // The page margins: 12.7 mm (the right one what leaves kLarguraImpressa between them), the top
    // and the bottom grown by the supplier's letterhead.
    void defineMargensTimbre();
    void defineTotalPagina(Elemento& elemento);

private:
    PropostaArmazenada proposta_;
    Fornecedor fornecedor_;
    Relatorio QuickRep1_;
    Elemento* TotalPagina_ = nullptr;
    DocumentoRelatorio paginas_;
};
