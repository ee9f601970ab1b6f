/*
 * Lists every proposal with its item count, priced count and total, read through ItensDoTotal, and
 * formats those counts and stored ISO moments.
 */
#include "services/ResumoPropostas.h"

#include "core/ConversoesBr.h"
#include "data/propostas/ItensDoTotal.h"
#include "regras/CalculosProposta.h"

#include <QDateTime>
#include <algorithm>

ValoresProposta ValoresDaProposta(const QSqlDatabase& db, const ChaveProposta& chave) {
    const std::vector<ItemArmazenado> itens = ItensDoTotal(db, chave);
    return {
        int(itens.size()),
        int(std::count_if(itens.begin(), itens.end(), [](const ItemArmazenado& i) { return i.comPreco(); })),
        TotalProposta(itens)};
}

std::vector<ResumoProposta> ResumoPropostas(const QSqlDatabase& db) {
    std::vector<ResumoProposta> resumo;
    for (SituacaoProposta& situacao : SituacaoPropostas(db)) {
        // Copied first, because the situation is moved into the line before ValoresDaProposta
        // runs.
        const ChaveProposta chave = situacao.cabecalho.chave;
        resumo.push_back({std::move(situacao), ValoresDaProposta(db, chave)});
    }
    return resumo;
}

QString TextoPrecificados(const ValoresProposta& valores) {
    return QStringLiteral("%1 de %2").arg(valores.precificados).arg(valores.itens);
}

QString TextoMomento(const QString& iso) {
    const QDateTime momento = QDateTime::fromString(iso, Qt::ISODate);
    // Only a text longer than a date whose time parses shows the time; "2024-03-05" goes to
    // TextoData with just that date.
    if (iso.size() > 10 && momento.isValid())
        return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    return TextoData(QDate::fromString(iso.left(10), Qt::ISODate));
}
