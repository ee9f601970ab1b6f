#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <map>

// What the readjustment lines of a lot add up to: what the checks before the export compare with
// the lot's value, and what the footer of the lines shows.

// The sum of VLR_UNIT × QTDE over the lot's lines; 0 when it has none.
double SomaReadequacaoLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote);
// True when a line of the lot has no unit value or a zero one.
bool LoteComValorZerado(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote);

// The same two for every lot at once, in one pass over the lines.
struct SomaLoteReadequacao {
    double soma = 0;     // SomaReadequacaoLote
    bool zerado = false; // LoteComValorZerado
};
std::map<int, SomaLoteReadequacao> SomasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
