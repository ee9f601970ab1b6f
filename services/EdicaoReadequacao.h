#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// What the readjustment tab and `readequacao valor` change and show of one lot's lines.

// Saves the unit value typed on the line of SEQ `seq` of the lot, of product `codProduto` when it
// is given (the screen names its line whole; the command line names the SEQ). An empty or zero
// value is refused with "Valor unitário não pode ser 0." and nothing is written. A line that is
// not there raises Erro.
void GravaValorUnitario(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, int seq,
                        std::optional<double> valor, std::optional<qint64> codProduto = std::nullopt);

// The footer of the lot's lines: "Total da readequação Lote --> " and the sum to four decimals,
// "R$ 1.234,5678": the sum the checks before the export compare with the lot's value, so what the
// footer shows is what they find.
inline const QString kRotuloRodapeReadequacao = QStringLiteral("Total da readequação Lote --> ");
QString TextoRodapeReadequacao(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote);
