/*
 * Finds the lots priced only in part from each lot's price counts, and words the export's question
 * about them.
 */
#include "services/LotesParciais.h"

#include "data/propostas/PrecosDosLotes.h"

#include <QStringList>

QList<int> LotesParciais(const QSqlDatabase& db, const ChaveProposta& chave) {
    QList<int> lotes;
    // A lot of 3 items with 2 priced is listed; one with 0 or 3 priced is not.
    for (const PrecosDoLote& lote : PrecosDosLotes(db, chave))
        if (lote.precificados != 0 && lote.precificados != lote.itens)
            lotes << lote.nroLote;
    return lotes;
}

QString PerguntaLotesParciais(const QList<int>& lotes) {
    QStringList numeros;
    for (int lote : lotes)
        numeros << QString::number(lote);
    // A carriage return separates the list from the question.
    return QStringLiteral("Os lotes: ") + numeros.join(u',') +
           QStringLiteral(".\rEstão parcialmente preenchidos, caso você continue serão gerados sem valor na "
                          "proposta. Deseja continuar?");
}
