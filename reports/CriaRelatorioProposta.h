#pragma once

#include "reports/proposta/RelatorioProposta.h"

#include <memory>

// The report of a loaded proposal: the item report for a process judged per item, otherwise the
// lot report (which has no main-quota option), with the detail option set.
std::unique_ptr<RelatorioProposta> CriaRelatorioProposta(const PropostaArmazenada& proposta, bool detalhe,
                                                         bool cotaPrincipal);

// The page-count pass: prepares the report to count its pages, puts "/ " and the count into the
// footer's page-total label, and prepares it again so that every page carries the total.
// Returns the page count.
int PreparaComTotalPaginas(RelatorioProposta& relatorio);

// Counts the pages and fills in the page-total label, without the second preparation: for a
// preview, which lays the pages out again itself.
int ContaPaginas(RelatorioProposta& relatorio);
