#include "data/historico/PrecosAnteriores.h"

#include "data/sqlite/ComandoSqlite.h"
#include "data/sqlite/DialetoSqlite.h"

namespace {

// The better of two earlier prices: the same entity first, then the most recent.
bool melhor(const PrecoAnterior& a, const PrecoAnterior& b) {
    if (a.mesmaEntidade != b.mesmaEntidade)
        return a.mesmaEntidade;
    return a.data > b.data;
}

} // namespace

QHash<qint64, PrecoAnterior> PrecosAnteriores(const QSqlDatabase& db, const ChaveProposta& proposta) {
    ComandoSqlite consulta(
        db, "SELECT h.COD_PRODUTO, h.VLR_UNT, COALESCE(h.DATA_PRECO, ''), " +
                IgualSemCaixa("h.COD_MUNICIPIO", ":COD_MUNICIPIO") +
                " AND h.RED_GESTORA = :RED_GESTORA FROM LIC_PRODUTO h WHERE h.CPF_CNPJ = :CPF_CNPJ AND "
                "h.VLR_UNT > 0 AND h.COD_PRODUTO IN (SELECT COD_PRODUTO FROM LIC_PRODUTO WHERE " +
                CondicaoChave("LIC_PRODUTO") + " AND VLR_UNT > 0) AND NOT (" + CondicaoChave("h") + ")");
    proposta.liga(consulta);
    QHash<qint64, PrecoAnterior> precos;
    while (consulta.proximo()) {
        const PrecoAnterior lido{Dinheiro::deDouble(consulta.real(1)), consulta.texto(2),
                                 consulta.inteiro(3) != 0};
        const auto atual = precos.find(consulta.inteiro(0));
        if (atual == precos.end())
            precos.insert(consulta.inteiro(0), lido);
        else if (melhor(lido, *atual))
            *atual = lido;
    }
    return precos;
}
