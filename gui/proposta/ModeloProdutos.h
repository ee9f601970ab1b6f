#pragma once

#include "gui/proposta/LinhaPendente.h"
#include "gui/proposta/ModeloDigitavel.h"

// moc cannot read the standard <compare> these bring in; it does not need them either.
#ifndef Q_MOC_RUN
#include "services/ModeloProposta.h"
#include "services/SugestoesProposta.h"
#endif

#include <QColor>
#include <optional>
#include <vector>

// The items grid of the proposal screen: the items of the proposal (or of one of its lots) as the
// proposal document holds them, computed in memory, with the one item being typed kept apart
// until it is saved. Saving goes through the document, which applies the rules; a refused item
// stays pending with everything the user typed. The rows follow what the document says changed.
class ModeloProdutos : public ModeloDigitavel {
    Q_OBJECT
public:
    enum Coluna {
        SeqItem,
        DescProduto,
        UndDesc,
        TipoCotaDescr,
        CotaProduto,
        Qtde,
        TipoProp,
        VlrUnt,
        PercDesc,
        Total,
        Sugestao,
        VlrRef,
        RefTotal,
        CodGgrem,
        ProdutoMarca,
        kColunas
    };
    static const QString kDicaAcimaReferencia;

    explicit ModeloProdutos(ModeloProposta& proposta, QObject* parent = nullptr);

    // Column titles and display widths in characters.
    static QString titulo(Coluna coluna);
    static int largura(Coluna coluna);

    // Shows the items of lot `lote` (an index into the proposal's lots) of a lot proposal, or
    // every item of an item proposal; what was typed and not saved is dropped. The proposal read
    // again keeps the lot while it has one.
    void mostraLote(int lote);
    size_t item(int linha) const { return linhas_[size_t(linha)]; }
    int linhaDoItem(size_t item) const;

    // The item whose value is typed and not saved yet.
    std::optional<size_t> itemPendente() const { return pendente_.linha(); }
    bool pendente() const override { return pendente_.linha().has_value(); }
    // The pending item, with what was typed, through the document's save. Throws Erro with the
    // message to show when refused; the item then stays pending as typed.
    void posta() override;
    void cancela() override;

    bool editavel(int linha, Coluna coluna) const;
    // The price or the discount cell the user types on this row (the price when neither can).
    Coluna colunaDeValor(int linha) const;

    void defineCores(const QColor& editavel, const QColor& leitura, const QColor& acimaReferencia);
    // The price memory's suggestions the Sugestao column shows, for each item without a price.
    void defineSugestoes(const SugestoesProposta* sugestoes);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // Takes the editor's text; a number that cannot be read is kept as typed and refused on save.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

private:
    // What is typed on an item: the values, and a price or discount that is not a number, kept
    // as typed.
    struct Digitado {
        EdicaoItem edicao;
        QString precoDigitado;
        QString descontoDigitado;

        bool operator==(const Digitado&) const = default;
    };
    Digitado armazenado(size_t item) const { return {proposta_.edicao(item), {}, {}}; }
    // The item as it would be saved: the stored one with what was typed.
    ItemArmazenado itemEfetivo(size_t item) const;
    QString texto(int linha, Coluna coluna) const;
    QString textoSugestao(size_t item) const;
    QString dicaSugestao(size_t item) const;
    QString textoDigitado(size_t item, Coluna coluna) const;
    QVariant fundo(int linha, Coluna coluna) const;
    // The items the lot shows in the proposal as it is now.
    std::vector<size_t> itensDoLote() const;
    void recarrega();
    void itemGravado(size_t item);
    void mudaCelulas(size_t item, Coluna primeira, Coluna ultima);
    // The cells of an item that a save or a cancel changes: what is typed and the total.
    void mudaValores(size_t item);

    ModeloProposta& proposta_;
    const SugestoesProposta* sugestoes_ = nullptr;
    int lote_ = -1;
    std::vector<size_t> linhas_;
    LinhaPendente<Digitado> pendente_;
    QColor corEditavel_ = Qt::white;
    QColor corLeitura_ = Qt::lightGray;
    QColor corAcima_ = QColor(255, 200, 160);
};
