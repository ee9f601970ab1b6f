#pragma once

// moc cannot read the standard <compare> these bring in; it does not need them either.
#ifndef Q_MOC_RUN
#include "data/historico/SugestaoPreco.h"
#include "data/propostas/EdicaoItem.h"
#include "data/propostas/RetratoItens.h"
#endif

#include <QObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class ModeloProposta;

// The price memory on a proposal document: a suggestion for each unpriced item from the supplier's
// earlier prices (SugestoesPreco), and their taking through the document's saves, with every rule
// of a typed item. Nothing is ever taken by itself. The suggestions are read again whenever the
// document is.
class SugestoesProposta : public QObject {
    Q_OBJECT
public:
    static const QString kItensMudaram;

    explicit SugestoesProposta(ModeloProposta& modelo, QObject* parent = nullptr);

    ModeloProposta& modelo() const { return modelo_; }

    // The suggestion for an item while it has no price; null otherwise.
    const SugestaoPreco* doItem(size_t item) const;
    // Those of the items still without a price, in item order.
    std::vector<SugestaoPreco> pendentes() const;

    // The values a suggestion gives its item: the discount for an item offered as a discount in a
    // process judged by the largest discount, the unit price otherwise, each with the value it
    // derives from the item's own reference; the brand when the item has none.
    EdicaoItem edicao(const SugestaoPreco& sugestao) const;

    // Whether the price the suggestion gives its item is above the item's reference value, as a
    // typed price is marked.
    bool acimaReferencia(const SugestaoPreco& sugestao) const;

    // Takes an item's suggestion through the document's save; a refusal raises Erro with the
    // rule's message and changes nothing.
    void aplica(size_t item);

    struct Recusa {
        size_t item;
        QString mensagem;
    };
    struct Aplicacao {
        int aplicadas = 0;
        std::vector<Recusa> recusadas; // in item order
    };
    enum class Modo {
        TomaAsAceitas, // the items the rules refuse stay as they were, the others are taken
        TudoOuNada,    // one refusal and nothing is taken
    };
    // Takes the suggestion of every item without a price, in one transaction, item by item
    // through the document's save.
    Aplicacao aplicaTodas(Modo modo);

    // Whether the last taking of all suggestions can be undone.
    bool podeDesfazer() const { return desfazer_.has_value(); }
    // Brings back every column the last taking of all suggestions wrote, as it was, in one step;
    // refused with kItensMudaram, nothing changed, when those items were saved again since.
    void desfaz();

signals:
    // The suggestions were read again, or what can be undone changed.
    void mudaram();

private:
    void atualiza();

    ModeloProposta& modelo_;
    std::vector<SugestaoPreco> sugestoes_;
    std::vector<int> porItem_; // index into sugestoes_, -1 without one
    // Before and after the last taking of all suggestions.
    std::optional<std::pair<RetratoItens, RetratoItens>> desfazer_;
};
