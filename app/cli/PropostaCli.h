#pragma once

#include "data/ChaveProposta.h"

#include <QString>

class ModeloProposta;
struct CabecalhoProposta;

// Opens the proposal named on the command line in the proposal model; a proposal that is not in
// the database is refused with "Proposta não encontrada.".
void AbrePropostaCli(ModeloProposta& modelo, const ChaveProposta& chave);

// "2024/15/2024": the year and process number as the lists show them.
QString ProcessoCli(const CabecalhoProposta& cabecalho);

// The pt-BR texts of the proposal's amounts, as the screen shows them.
QString ValorCli(double valor); // "###,###,##0.0000"
QString TotalCli(double valor); // "###,##0.00"
