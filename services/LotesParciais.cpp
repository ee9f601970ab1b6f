#include "services/LotesParciais.h"

#include "data/sqlite/ComandoSqlite.h"

#include <QStringList>

QList<int> LotesParciais(const QSqlDatabase& db, const ChaveProposta& chave) {
    // The items counted for a lot are those that name it, priced ones having a VLR_UNT.
    ComandoSqlite consulta(
        db, "SELECT LOTE.NRO_LOTE, COUNT(LIC_PRODUTO.NRO_LOTE), "
            "COUNT(LIC_PRODUTO.VLR_UNT) FROM LOTE JOIN LICITACAO ON " +
                CondicaoChave("LICITACAO") + " AND LICITACAO.TIPO_LIC = 'LOTE' LEFT JOIN LIC_PRODUTO ON " +
                CondicaoChave("LIC_PRODUTO") + " AND LIC_PRODUTO.NRO_LOTE = LOTE.NRO_LOTE WHERE " +
                CondicaoChave("LOTE") + " GROUP BY LOTE.NRO_LOTE ORDER BY LOTE.NRO_LOTE");
    chave.liga(consulta);
    QList<int> lotes;
    while (consulta.proximo()) {
        const qint64 itens = consulta.inteiro(1);
        const qint64 precificados = consulta.inteiro(2);
        if (precificados != 0 && precificados != itens)
            lotes << int(consulta.inteiro(0));
    }
    return lotes;
}

QString PerguntaLotesParciais(const QList<int>& lotes) {
    QStringList numeros;
    for (int lote : lotes)
        numeros << QString::number(lote);
    return QStringLiteral("Os lotes: ") + numeros.join(u',') +
           QStringLiteral(".\rEstão parcialmente preenchidos, caso você continue serão gerados sem valor na "
                          "proposta. Deseja continuar?");
}
