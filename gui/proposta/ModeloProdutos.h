#pragma once

// moc cannot read the standard <compare> these bring in; it does not need them either.
#ifndef Q_MOC_RUN
#include "services/ModeloProposta.h"
#endif

#include <QAbstractTableModel>
#include <QColor>
#include <optional>
#include <vector>

// The items grid of the proposal screen: the items of the proposal (or of its current lot) as
// the proposal model holds them, computed in memory, with the one item being typed kept apart
// until it is saved. Saving goes through the proposal model, which applies the rules; a refused
// item stays pending with everything the user typed.
class ModeloProdutos : public QAbstractTableModel {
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
        VlrRef,
        RefTotal,
        CodGgrem,
        ProdutoMarca,
        kColunas
    };
    static const QString kDicaAcimaReferencia;

    ModeloProdutos(ModeloProposta& proposta, QObject* parent = nullptr);

    // Column titles and display widths in characters.
    static QString titulo(Coluna coluna);
    static int largura(Coluna coluna);

    // Shows these items (indexes into the proposal's items), in this order.
    void mostra(std::vector<size_t> itens);
    size_t item(int linha) const { return linhas_[size_t(linha)]; }
    int linhaDoItem(size_t item) const;

    // The item whose value is typed and not saved yet.
    std::optional<size_t> itemPendente() const;
    // The pending item, with what was typed, through the proposal model's save. Throws Erro with
    // the message to show when refused; the item then stays pending as typed.
    void posta();
    // Drops what was typed on the pending item.
    void cancela();

    bool editavel(int linha, Coluna coluna) const;
    // The price or the discount cell the user types on this row (the price when neither can).
    Coluna colunaDeValor(int linha) const;

    void defineCores(const QColor& editavel, const QColor& leitura, const QColor& acimaReferencia);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // Takes the editor's text; a number that cannot be read is kept as typed and refused on save.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

    // Rows can never be added: items come only from the import and the restore.
    bool insertRows(int, int, const QModelIndex& = {}) override { return false; }

signals:
    // The item was saved: its lot and the proposal total changed.
    void gravado(size_t item);
    // An item started or stopped being pending.
    void pendenciaMudou();

private:
    struct Pendente {
        size_t item = 0;
        EdicaoItem edicao;
        QString precoDigitado;    // a price that is not a number, kept as typed
        QString descontoDigitado; // the same for the discount
    };
    // The item as it would be saved: the stored one with what was typed.
    ItemArmazenado itemEfetivo(size_t item) const;
    const Pendente* pendente(size_t item) const;
    QString texto(int linha, Coluna coluna) const;
    QVariant fundo(int linha, Coluna coluna) const;
    void mudaLinha(int linha);

    ModeloProposta& proposta_;
    std::vector<size_t> linhas_;
    std::optional<Pendente> pendente_;
    QColor corEditavel_ = Qt::white;
    QColor corLeitura_ = Qt::lightGray;
    QColor corAcima_ = QColor(255, 200, 160);
};
