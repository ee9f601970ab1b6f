#pragma once

#include "data/readequacao/LinhasReadequacao.h"
#include "data/readequacao/LotesReadequacao.h"
#include "data/readequacao/SomasReadequacao.h"

// What the readjustment reads and writes of a proposal: its lines, their sums and its lots' values
// (the statements are in data/readequacao), and the rules those writes follow.

// `coluna` (LOT_VLR_READEQUA or LOT_VLR_READEQ_NEW) of the lot = `valor` rounded to 4 decimals,
// the precision the sums are compared at.
void GravaValorLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, const char* coluna,
                    double valor);
