#pragma once

#include "data/PropostaArmazenada.h"

class ComandoSql;

// The LICITACAO columns a proposal header is read from, each prefixed by `tabela` (the table's
// name or its alias in the statement), in the order LeCabecalho reads them.
QString ColunasCabecalho(const QString& tabela);

// The header from the row of a statement that selected ColunasCabecalho first.
CabecalhoProposta LeCabecalho(const ComandoSql& c);

// How many columns ColunasCabecalho names: the first column after them.
constexpr int kNumeroColunasCabecalho = 20;
