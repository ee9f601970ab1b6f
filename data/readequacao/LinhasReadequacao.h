#pragma once

#include "data/ChaveProposta.h"
#include "data/LinhaReadequacao.h"

#include <QSqlDatabase>
#include <optional>
#include <vector>

// The readjustment lines of a proposal (READEQUA_PROD_LOTE), as the request file brought them.

// The lot's lines in SEQ order, those of items the proposal lacks included.
std::vector<LinhaReadequacao> LinhasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave,
                                                int nroLote);
// Every lot's lines in NRO_LOTE, SEQ order, those of items the proposal lacks included.
std::vector<LinhaReadequacao> LinhasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
// How many lines the proposal has.
int ContaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
// Deletes every line of the proposal.
void ApagaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
// VLR_UNIT = `valor` on the line of SEQ `seq` of the lot, of product `codProduto` when it is
// given; false when no such line is there.
bool GravaValorLinha(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, int seq, double valor,
                     std::optional<qint64> codProduto);
