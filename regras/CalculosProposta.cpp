/*
 * Computes a proposal's derived values from its stored items and lots: item totals, quota classes,
 * lot totals and discounts, and price/discount conversions. Money is `Dinheiro`, a fixed-point
 * value counted in ten-thousandths; `deDezMilesimos(1000000)` is 100. `SomaLote` and
 * `SomaProposta` keep running sums that a caller updates item by item. A sign of -1 takes back an
 * earlier addition, so an edited item can be removed and added again.
 */
#include "regras/CalculosProposta.h"

#include "core/Arredondamento.h"
#include "core/TipoCota.h"
#include "data/TotalItem.h"

#include <cstdlib>

namespace {

// A non-negative fixed-point value cut to two decimals.
Dinheiro cortaCentesimos(Dinheiro valor) {
    // Integer division drops the last two digits. For example, 12.3456 is 123456 ten-thousandths;
    // 123456 / 100 × 100 = 123400, which is 12.34.
    return Dinheiro::deDezMilesimos(valor.dezMilesimos() / 100 * 100);
}

} // namespace

QString SeqItem(const ItemArmazenado& item) {
    return item.iteSubItem.isEmpty() ? QString::number(item.seq) : item.iteSubItem;
}

Dinheiro TotalDoItem(const ItemArmazenado& item) {
    return TotalItem(item);
}

ClasseCota ClassificaCota(std::optional<double> cotaProduto) {
    // An item without a quota percentage is classed as if it had 0.
    return ClasseDaCota(TipoCota(cotaProduto.value_or(0)));
}

ClasseCota ClasseDaCota(CodigoTipoCota codigo) {
    switch (codigo) {
    case kCotaExclusiva:
        return {QStringLiteral("E"), QStringLiteral("Item Exclusivo")};
    case kCotaReservada:
        return {QStringLiteral("R"), QStringLiteral("Cota Reservada")};
    case kCotaPrincipal:
        return {QStringLiteral("G"), QStringLiteral("Cota Principal")};
    case kCotaGeral:
        // The general code, and any code not listed, gives "O".
        break;
    }
    return {QStringLiteral("O"), QStringLiteral("Item Geral")};
}

QString TextoTipoProposta(std::optional<int> tipoProp) {
    return tipoProp == 1 ? QStringLiteral("% Desconto") : QStringLiteral("Valor Unit.");
}

ValoresItem CalculaItem(const CabecalhoProposta& cabecalho, const ItemArmazenado& item) {
    ValoresItem v;
    const Dinheiro total = TotalDoItem(item);
    // A zero total stays empty, so the report prints a blank rather than 0,00.
    if (!total.ehZero())
        v.total = total;
    v.seqItem = SeqItem(item);
    v.cota = ClassificaCota(item.cotaProduto);
    if (cabecalho.maiorDesconto() || cabecalho.enviaValorReferencia()) {
        v.referenciaTotal = item.ipVlrRef.value_or(0) * item.qtde.value_or(0);
        v.tipoProp = TextoTipoProposta(item.ipTipoProp);
    }
    // Requires a price and a positive reference; the reference is converted to `Dinheiro` before
    // the comparison.
    v.acimaReferencia = item.vlrUnt && item.ipVlrRef && *item.ipVlrRef > 0 &&
                        *item.vlrUnt > Dinheiro::deDouble(*item.ipVlrRef);
    return v;
}

ValoresLote CalculaLote(const CabecalhoProposta& cabecalho, const LoteArmazenado& lote,
                        const std::vector<const ItemArmazenado*>& itensDoLote) {
    SomaLote soma;
    for (const ItemArmazenado* item : itensDoLote)
        soma.adiciona(TotalDoItem(*item));
    return ValoresDoLote(cabecalho, lote, soma.total());
}

ValoresLote ValoresDoLote(const CabecalhoProposta& cabecalho, const LoteArmazenado& lote,
                          std::optional<Dinheiro> total) {
    ValoresLote v;
    v.total = total;
    const double referencia = lote.vlrRef.value_or(0);
    if (cabecalho.maiorDesconto()) {
        v.desconto = DescontoDoLote(v.total, lote.vlrRef);
        v.tipoProp = TextoTipoProposta(lote.tipoProp);
    }
    v.tipoCota = TipoCotaDoLote(lote.tipoCota);
    // A lot without a total is never above its reference.
    v.acimaReferencia = referencia > 0 && v.total && *v.total > Dinheiro::deDouble(referencia);
    return v;
}

std::optional<double> DescontoDoLote(std::optional<Dinheiro> total, std::optional<double> referencia) {
    const double r = referencia.value_or(0);
    // The reference must still be positive after rounding to four decimals, so 0.00004 counts as
    // no reference.
    if (!total || total->ehZero() || ArredondaDecimais(4, r) <= 0)
        return std::nullopt;
    // For example, a total of 850 against a reference of 1000 gives a share of 85.0000 and a
    // discount of 15.0000, which is d = 150000. Then (150000 + 50) / 100 = 1500, and the result is
    // 15.00. A d of -12345 gives -123, which is -1.23.
    const Dinheiro parcela = Dinheiro::deDouble(ArredondaDecimais(4, total->paraDouble() * 100 / r));
    const Dinheiro desconto = Dinheiro::deDezMilesimos(1000000) - parcela;
    // The discount is kept as its two-decimal text says: its exact ten-thousandths rounded to
    // hundredths, halves away from zero, as the text rounds them.
    const qint64 d = desconto.dezMilesimos();
    const qint64 centesimos = (d < 0 ? -1 : 1) * ((std::llabs(d) + 50) / 100);
    return double(centesimos) / 100;
}

QString TipoCotaDoLote(std::optional<int> lotTipoCota) {
    if (lotTipoCota == 1)
        return QStringLiteral("GERAL");
    if (lotTipoCota == 2)
        return QStringLiteral("RESERVADO");
    return {};
}

void SomaLote::adiciona(Dinheiro totalItem, int sinal) {
    // A zero item is counted rather than summed, so the lot total stays empty until that item is
    // taken back.
    if (totalItem.ehZero())
        zerados_ += sinal;
    else
        soma_ += Dinheiro::deDezMilesimos(sinal * totalItem.dezMilesimos());
}

std::optional<Dinheiro> SomaLote::total() const {
    if (zerados_ > 0 || soma_.ehZero())
        return std::nullopt;
    return soma_;
}

void SomaProposta::adiciona(const ItemArmazenado& item, Dinheiro totalItem, int sinal) {
    // Each quantity row adds its rounded product, which is how the item total is made too.
    Grupo& grupo = grupos_[item.nroLote.value_or(0)];
    grupo.soma += Dinheiro::deDezMilesimos(sinal * totalItem.dezMilesimos());
    // Only items that have quantity rows and a missing or zero price count as unpriced.
    if ((!item.vlrUnt || item.vlrUnt->ehZero()) && !item.quantidades.empty())
        grupo.semPreco += sinal;
}

Dinheiro SomaProposta::total() const {
    Dinheiro total;
    for (const auto& [lote, grupo] : grupos_) {
        // Groups at 0 or below are always added. A positive lot is added only while it has no
        // unpriced item.
        if (lote <= 0 || grupo.semPreco == 0)
            total += grupo.soma;
    }
    return total;
}

Dinheiro TotalProposta(const std::vector<ItemArmazenado>& itens) {
    SomaProposta soma;
    for (const ItemArmazenado& item : itens)
        soma.adiciona(item, TotalDoItem(item));
    return soma.total();
}

// The share is rounded to four decimals and then cut to two. For example, a price of 1 against a
// reference of 3 gives 33.3333, cut to 33.33, so the discount is 66.67.
double DescontoDoPreco(double preco, double referencia) {
    const Dinheiro parcela = Dinheiro::deDouble(ArredondaDecimais(4, preco * 100 / referencia));
    return (Dinheiro::deDezMilesimos(1000000) - cortaCentesimos(parcela)).paraDouble();
}

// For example, a discount of 15 on a reference of 10 gives 10 - 1.5 = 8.5000.
Dinheiro PrecoDoDesconto(double desconto, double referencia) {
    // Already at four decimals, so cutting there keeps it whole.
    return Dinheiro::deDouble(ArredondaDecimais(4, referencia - desconto * referencia / 100));
}
