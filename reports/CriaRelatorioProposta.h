#pragma once

#include "reports/proposta/RelatorioProposta.h"

#include <memory>

// The report of a loaded proposal: the item report for a process judged per item, otherwise the
// lot report (which has no main-quota option), with the detail option set.
std::unique_ptr<RelatorioProposta> CriaRelatorioProposta(const PropostaArmazenada& proposta, bool detalhe,
                                                         bool cotaPrincipal);

// Prepares the report, every page carrying the page total in the footer's page-total label (filled in
// once the pages are counted, in the same layout). Returns the page count.
int PreparaComTotalPaginas(RelatorioProposta& relatorio);

// Counts the pages and fills in the page-total label: the same preparation, for the callers that
// lay the pages out again themselves before they show them.
int ContaPaginas(RelatorioProposta& relatorio);
