/*
 * Saves one readjustment line's unit value after validating it, and formats a lot's line sum for
 * the footer. Both work at the four-decimal precision that the export checks use.
 */
#include "services/EdicaoReadequacao.h"

#include "core/Arredondamento.h"
#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "services/ConsultasReadequacao.h"

void GravaValorUnitario(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, int seq,
                        std::optional<double> valor, std::optional<qint64> codProduto) {
    // A missing value and zero share one message; negative values get their own. Both are tested
    // before anything is written.
    if (!valor || *valor == 0)
        GeraErro(QStringLiteral("Valor unitário não pode ser 0."));
    if (*valor < 0)
        GeraErro(QStringLiteral("Valor unitário não pode ser negativo."));
    // A false from GravaValorLinha means no line matched the lot, the SEQ and, when it is given,
    // the product.
    if (!GravaValorLinha(db, chave, nroLote, seq, *valor, codProduto))
        GeraErro(
            QStringLiteral("Linha de readequação não encontrada: lote %1, seq %2.").arg(nroLote).arg(seq));
}

QString TextoRodapeReadequacao(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote) {
    return FormataNumero(ArredondaDecimais(4, SomaReadequacaoLote(db, chave, nroLote)),
                         QStringLiteral("R$ #,###,###,##0.0000"));
}
