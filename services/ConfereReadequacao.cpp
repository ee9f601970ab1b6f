/*
 * Checks a readjustment answer before it is exported, lot by lot for lots with a positive value.
 * The sum of each lot's lines is compared with the lot's value, filling three lists. They are
 * reported in a fixed order: sums above the value block the export, then zeroed lines block it,
 * then sums below ask. Only the first blocking list found is shown, so zeroed lines surface only
 * once no sum is above.
 */
#include "services/ConfereReadequacao.h"

#include "core/Arredondamento.h"
#include "core/FormataNumero.h"
#include "core/Prompter.h"
#include "services/ConsultasReadequacao.h"

#include <QStringList>

namespace {

QString diferenca(int nroLote, double soma, double valor) {
    const QString padrao = QStringLiteral("#,##0.0000");
    return QStringLiteral("Lote Nº: %1 -> Somatória itens: R$ %2 -> Valor Negociado do Lote: R$ %3")
        .arg(nroLote)
        .arg(FormataNumero(soma, padrao), FormataNumero(valor, padrao));
}

} // namespace

bool ConfereReadequacao(const QSqlDatabase& db, const ChaveProposta& chave, Prompter& prompter) {
    QStringList zerados, acima, abaixo;
    const std::map<int, SomaLoteReadequacao> somas = SomasReadequacao(db, chave);
    for (const LoteReadequacao& lote : LotesReadequacao(db, chave)) {
        // A missing value reads as 0 and, like a negative one, is skipped.
        const double valor = ArredondaDecimais(4, lote.vlrReadequa.value_or(0));
        if (valor <= 0)
            continue;
        const auto s = somas.find(lote.nroLote);
        const SomaLoteReadequacao linhas = s == somas.end() ? SomaLoteReadequacao() : s->second;
        const double soma = ArredondaDecimais(4, linhas.soma);
        if (linhas.zerado)
            zerados << QStringLiteral("Lote Nº: %1-%2").arg(lote.nroLote).arg(lote.descLote);
        if (soma > valor)
            acima << diferenca(lote.nroLote, ArredondaDecimais(2, soma), ArredondaDecimais(2, valor));
        if (soma < valor)
            abaixo << diferenca(lote.nroLote, soma, valor);
    }
    // Sums above are tested first and return at once, so the zeroed and below lists are then not
    // reported.
    if (!acima.isEmpty()) {
        prompter.warning(
            QStringLiteral("O(s) lote(s) abaixo estão com valores diferentes da somatória dos valores "
                           "readequados de seus itens: \r") +
            acima.join(u'\r'));
        return false;
    }
    if (!zerados.isEmpty()) {
        prompter.warning(QStringLiteral("O(s) lote(s) abaixo tem item(ns) com valor unitário zerado: \r") +
                         zerados.join(u'\r'));
        return false;
    }
    // With only sums below, the user's answer to the question is the result.
    if (!abaixo.isEmpty())
        return prompter.askYesNo(
            Pergunta::ReadequacaoAbaixo,
            QStringLiteral("Os lotes abaixo estão com os valores totais abaixo do valor total "
                           "negociado: \r") +
                abaixo.join(u'\r') +
                QStringLiteral("\rO valor vencido dos mesmos será alterado para o valor "
                               "menor!\rDeseja continuar mesmo assim?"));
    return true;
}
