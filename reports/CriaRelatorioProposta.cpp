/*
 * Builds the proposal report that matches how the process is judged. Both page functions run the
 * same `prepara()` call and return its page count.
 */
#include "reports/CriaRelatorioProposta.h"

#include "reports/TFrmRelProposta.h"
#include "reports/TfrmRelPropostaLote.h"

std::unique_ptr<RelatorioProposta> CriaRelatorioProposta(const PropostaArmazenada& proposta, bool detalhe,
                                                         bool cotaPrincipal) {
    std::unique_ptr<RelatorioProposta> relatorio;
    // `cotaPrincipal` reaches only the item report; the lot report is built from the proposal
    // alone.
    if (proposta.cabecalho.porItem())
        relatorio = std::make_unique<TFrmRelProposta>(proposta, cotaPrincipal);
    else
        relatorio = std::make_unique<TfrmRelPropostaLote>(proposta);
    relatorio->ImprimeDetalhe = detalhe;
    return relatorio;
}

int PreparaComTotalPaginas(RelatorioProposta& relatorio) {
    return relatorio.prepara();
}

int ContaPaginas(RelatorioProposta& relatorio) {
    return PreparaComTotalPaginas(relatorio);
}
