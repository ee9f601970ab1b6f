/*
 * Decides from a proposal's header which screen columns show, and from an item's proposal kind
 * which of its values may be typed.
 */
#include "services/RegrasEdicao.h"

const QString kPrecoNaoEditavel = QStringLiteral(
    "O valor unitário deste item não pode ser digitado: a proposta do item é por percentual de desconto.");
const QString kDescontoNaoEditavel =
    QStringLiteral("O percentual de desconto deste item não pode ser digitado.");

ColunasVisiveis VisibilidadeColunas(const CabecalhoProposta& c) {
    ColunasVisiveis v;
    v.cota = c.diferenciada();
    v.descontoItem = c.maiorDesconto() && !c.porLote();
    v.referenciaItem = c.maiorDesconto() || c.enviaValorReferencia();
    // The lot's reference column shows only when the items show theirs too.
    v.referenciaLote = c.porLote() && v.referenciaItem;
    v.descontoLote = c.porLote() && c.maiorDesconto();
    v.ggrem = c.comGgrem();
    return v;
}

CamposEditaveis EdicaoPermitida(const CabecalhoProposta& cabecalho, const ItemArmazenado& item) {
    CamposEditaveis e;
    // Kind 1 opens only the discount, kind 2 only the price, any other kind both; without the
    // judgement the defaults leave only the price.
    if (cabecalho.maiorDesconto()) {
        e.desconto = item.ipTipoProp != 2;
        e.preco = item.ipTipoProp != 1;
    }
    return e;
}
