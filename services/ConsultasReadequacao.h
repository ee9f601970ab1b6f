#pragma once

#include "data/ChaveProposta.h"
#include "data/LinhaReadequacao.h"

#include <QSqlDatabase>
#include <QString>
#include <map>
#include <optional>
#include <vector>

// The statements of the readjustment on the tables READEQUA_PROD_LOTE and LOTE, each a short
// statement of its own.

// A lot of the proposal with what the checks and the export read of it.
struct LoteReadequacao {
    int nroLote = 0;
    QString descLote;
    std::optional<double> vlrReadequa;
    std::optional<double> vlrReadeqNew;
};

// The readjustment lines of the proposal.
int ContaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
// Deletes every readjustment line of the proposal.
void ApagaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
// The sum of VLR_UNIT × QTDE over the lot's lines; 0 when it has none.
double SomaReadequacaoLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote);
// True when a line of the lot has no unit value or a zero one.
bool LoteComValorZerado(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote);
// `coluna` (LOT_VLR_READEQUA or LOT_VLR_READEQ_NEW) of the lot = `valor` rounded to 4 decimals.
void GravaValorLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, const char* coluna,
                    double valor);
// The lot's lines in SEQ order, those of items the proposal lacks included.
std::vector<LinhaReadequacao> LinhasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave,
                                                int nroLote);
// What the checks and the export read of every lot at once, in one pass over the lines.
struct SomaLoteReadequacao {
    double soma = 0;     // SomaReadequacaoLote
    bool zerado = false; // LoteComValorZerado
};
std::map<int, SomaLoteReadequacao> SomasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
// Every lot's lines in NRO_LOTE, SEQ order, those of items the proposal lacks included.
std::vector<LinhaReadequacao> LinhasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);

// The proposal's lots in NRO_LOTE order.
std::vector<LoteReadequacao> LotesReadequacao(const QSqlDatabase& db, const ChaveProposta& chave);
