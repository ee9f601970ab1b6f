#pragma once

#include <QAbstractTableModel>
#include <QColor>

class ModeloProposta;

// The lots grid of a lot process: every lot of the proposal with the values the proposal document
// computes from its items, following what the document says changed. Nothing is typed here.
class ModeloLotes : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { NroLote, DescLote, TotalLote, TipoProp, VlrRef, PercDesc, TipoCota, VlrReadequa, kColunas };

    explicit ModeloLotes(const ModeloProposta& proposta, QObject* parent = nullptr);

    static QString titulo(Coluna coluna);
    static int largura(Coluna coluna);

    void defineCores(const QColor& leitura, const QColor& acimaReferencia);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool insertRows(int, int, const QModelIndex& = {}) override { return false; }

private:
    QString texto(int lote, Coluna coluna) const;
    // The lots of the proposal as it is now (none for an item process).
    int lotesDaProposta() const;
    void recarrega();
    void loteMudou(size_t lote);

    const ModeloProposta& proposta_;
    int lotes_ = 0;
    QColor corLeitura_;
    QColor corAcima_;
};
