#pragma once

#include "data/ChaveProposta.h"
#include "services/ConsultasReadequacao.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QSqlDatabase>
#include <optional>
#include <vector>

// The readjustment grid: the lines of one lot of the proposal, where only the unit value is
// typed. The line being typed is kept apart until it is saved, which writes it to the table at
// once; a refused line stays as typed. Lines come only from the import: none is added or deleted.
class ModeloReadequacao : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { Seq, CodProduto, DescProduto, Qtde, VlrUnit, VlrTotalItem, kColunas };
    // What the product column shows, and its tip, for a line of an item the proposal lacks.
    static const QString kItemForaDaProposta;
    static const QString kDicaItemForaDaProposta;

    explicit ModeloReadequacao(const QSqlDatabase& db, QObject* parent = nullptr);

    static QString titulo(Coluna coluna);
    static int largura(Coluna coluna);

    // Reads the lines of lot `nroLote` of the proposal again (none without a proposal); what
    // was typed and not saved is dropped.
    void mostra(const std::optional<ChaveProposta>& chave, int nroLote);
    const std::optional<ChaveProposta>& chave() const { return chave_; }
    int nroLote() const { return nroLote_; }
    // Shows only the lines whose product contains `texto`; empty shows them all.
    void filtra(const QString& texto);
    const QString& filtro() const { return filtro_; }
    // The first shown line after `depois` (wrapping round) whose SEQ or product code is `texto`
    // or whose product contains it; -1 when none is.
    int procura(const QString& texto, int depois) const;

    bool pendente() const { return pendente_.has_value(); }
    // The line being typed, through the save: throws Erro with the message to show when refused
    // ("Valor unitário não pode ser 0.", or a number that cannot be read); it then stays as typed.
    void posta();
    // Drops what was typed.
    void cancela();

    void defineCores(const QColor& editavel, const QColor& leitura);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // Takes the unit value's text; a number that cannot be read is kept as typed.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
    bool insertRows(int, int, const QModelIndex& = {}) override { return false; }
    bool removeRows(int, int, const QModelIndex& = {}) override { return false; }

signals:
    // A line was saved: the lot's sum changed.
    void gravado();
    // A line started or stopped being typed.
    void pendenciaMudou();

private:
    struct Pendente {
        size_t linha = 0; // into todas_
        std::optional<double> valor;
        QString digitado; // a value that is not a number, kept as typed
    };
    const LinhaReadequacao& linha(int row) const { return todas_[visiveis_[size_t(row)]]; }
    std::optional<double> valorUnitario(int row) const;
    QString texto(int row, Coluna coluna) const;
    void refiltra();
    void mudaLinha(size_t linha);

    QSqlDatabase db_;
    std::optional<ChaveProposta> chave_;
    int nroLote_ = 0;
    std::vector<LinhaReadequacao> todas_;
    std::vector<size_t> visiveis_;
    QString filtro_;
    std::optional<Pendente> pendente_;
    QColor corEditavel_ = Qt::white;
    QColor corLeitura_ = Qt::lightGray;
};
