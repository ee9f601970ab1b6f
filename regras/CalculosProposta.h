#pragma once

#include "core/Dinheiro.h"
#include "core/TipoCota.h"
#include "data/PropostaArmazenada.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

// The calculated values of a proposal, the same for the screen, the command line, the export
// and the reports. They hold no state: every one is computed from the proposal as stored.
// This layer sits below both the services and the reports, so that a report prints what the
// screen shows without a second copy of the rule.

// The number an item is shown with: its sub-item label, else its SEQ.
QString SeqItem(const ItemArmazenado& item);

// The item total: each quantity row times the unit price, rounded to four decimals, summed
// exactly. An item without price or quantity rows totals 0.
Dinheiro TotalDoItem(const ItemArmazenado& item);

// The quota class of an item by its percentage reserved for micro and small enterprises.
struct ClasseCota {
    QString letra;     // "E", "R", "G" or "O"
    QString descricao; // "Item Exclusivo", "Cota Reservada", "Cota Principal", "Item Geral"
};
ClasseCota ClassificaCota(std::optional<double> cotaProduto);
// The letter and text of a quota kind.
ClasseCota ClasseDaCota(CodigoTipoCota codigo);

// "% Desconto" for a proposal by discount percentage (code 1), else "Valor Unit.".
QString TextoTipoProposta(std::optional<int> tipoProp);

// The calculated columns of an item.
struct ValoresItem {
    QString seqItem;
    std::optional<Dinheiro> total; // empty when zero
    ClasseCota cota;
    // Only when the process is judged by the largest discount or sends reference values:
    std::optional<double> referenciaTotal; // IP_VLR_REF x QTDE, not rounded
    QString tipoProp;
    // The unit price is above a known reference value: most likely a typing mistake, and a
    // proposal above the estimate is usually disqualified.
    bool acimaReferencia = false;
};
ValoresItem CalculaItem(const CabecalhoProposta& cabecalho, const ItemArmazenado& item);

// The calculated columns of a lot, from the lot's items in their stored order.
struct ValoresLote {
    std::optional<Dinheiro> total;  // empty when any item of the lot totals zero
    std::optional<double> desconto; // JUL_PERC_DESC: only when judged by the largest discount
    QString tipoProp;               // only when judged by the largest discount
    QString tipoCota;               // "GERAL", "RESERVADO" or empty
    bool acimaReferencia = false;   // the total is above LOT_VLR_REF
};
ValoresLote CalculaLote(const CabecalhoProposta& cabecalho, const LoteArmazenado& lote,
                        const std::vector<const ItemArmazenado*>& itensDoLote);
// The same from the lot's total, for a caller that keeps the total itself (SomaLote).
ValoresLote ValoresDoLote(const CabecalhoProposta& cabecalho, const LoteArmazenado& lote,
                          std::optional<Dinheiro> total);

// A lot's discount against its reference value: 100 - (total x 100 / reference) at four decimals,
// kept as its two-decimal text says. Empty without a total (a lot not wholly priced) or without a
// reference that is still above zero at four decimals.
std::optional<double> DescontoDoLote(std::optional<Dinheiro> total, std::optional<double> referencia);

// The quota kind of a lot by LOT_TIPO_COTA: "GERAL" for 1, "RESERVADO" for 2, empty otherwise.
QString TipoCotaDoLote(std::optional<int> lotTipoCota);

// A lot total kept item by item: the sum of the item totals, empty as soon as one item totals
// zero (or when the sum is zero).
class SomaLote {
public:
    // `sinal` -1 takes back what an earlier call added.
    void adiciona(Dinheiro totalItem, int sinal = 1);
    std::optional<Dinheiro> total() const;

private:
    Dinheiro soma_;
    int zerados_ = 0;
};

// The proposal total of the bottom bar, kept item by item. Quantity rows are grouped by lot (an
// empty lot counts as 0); a lot in which any quantity row has no price adds nothing, while in an
// item process (lot 0) the unpriced rows simply add nothing.
class SomaProposta {
public:
    // `item` as it stands when its total is added or, with `sinal` -1, taken back.
    void adiciona(const ItemArmazenado& item, Dinheiro totalItem, int sinal = 1);
    Dinheiro total() const;

private:
    struct Grupo {
        Dinheiro soma;
        int semPreco = 0; // items with quantity rows and no price
    };
    std::map<int, Grupo> grupos_;
};
Dinheiro TotalProposta(const std::vector<ItemArmazenado>& itens);

// The discount percentage that a unit price gives against the reference value, cut (not rounded)
// to two decimals: 100 - trunc(price x 100 / reference).
double DescontoDoPreco(double preco, double referencia);
// The unit price that a discount percentage gives against the reference value, cut to four
// decimals.
Dinheiro PrecoDoDesconto(double desconto, double referencia);
