#pragma once

#include "data/PropostaArmazenada.h"

#include <QSqlDatabase>
#include <optional>

// Reads one proposal whole, in the same few queries whatever its number of items.
// nullopt when the proposal is not in the database; raises Erro when a query fails.
std::optional<PropostaArmazenada> CarregaProposta(const QSqlDatabase& db, const ChaveProposta& chave);

// Only the LICITACAO row of the proposal, its key as stored (the key given matches it ignoring
// letter case); nullopt when the proposal is not in the database.
std::optional<CabecalhoProposta> CarregaCabecalho(const QSqlDatabase& db, const ChaveProposta& chave);

// The LICITACAO rows, newest year and process first (ANO, PROCESSO descending).
std::vector<CabecalhoProposta> ListaPropostas(const QSqlDatabase& db);
