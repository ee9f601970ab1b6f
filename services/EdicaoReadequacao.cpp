#include "services/EdicaoReadequacao.h"

#include "core/Arredondamento.h"
#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "data/sqlite/ComandoSqlite.h"
#include "services/ConsultasReadequacao.h"

#include <sqlite3.h>

void GravaValorUnitario(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, int seq,
                        std::optional<double> valor, std::optional<qint64> codProduto) {
    if (!valor || *valor == 0)
        GeraErro(QStringLiteral("Valor unitário não pode ser 0."));
    if (*valor < 0)
        GeraErro(QStringLiteral("Valor unitário não pode ser negativo."));
    ComandoSqlite c(db, "UPDATE READEQUA_PROD_LOTE SET VLR_UNIT = :VLR WHERE " +
                            CondicaoChave(QStringLiteral("READEQUA_PROD_LOTE")) +
                            " AND NRO_LOTE = :NRO_LOTE AND SEQ = :SEQ" +
                            (codProduto ? " AND COD_PRODUTO = :COD_PRODUTO" : ""));
    chave.liga(c);
    if (codProduto)
        c.ligaInteiro(c.parametro(":COD_PRODUTO"), *codProduto);
    c.ligaReal(c.parametro(":VLR"), *valor);
    c.ligaInteiro(c.parametro(":NRO_LOTE"), nroLote);
    c.ligaInteiro(c.parametro(":SEQ"), seq);
    c.executa();
    if (sqlite3_changes(HandleSqlite(db)) == 0)
        GeraErro(
            QStringLiteral("Linha de readequação não encontrada: lote %1, seq %2.").arg(nroLote).arg(seq));
}

QString TextoRodapeReadequacao(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote) {
    return FormataNumero(ArredondaDecimais(4, SomaReadequacaoLote(db, chave, nroLote)),
                         QStringLiteral("R$ #,###,###,##0.0000"));
}
