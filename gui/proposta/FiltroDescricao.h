#pragma once

#include <QSortFilterProxyModel>

// The rows of a grid of the proposal screen whose product contains a text (letter case ignored),
// the others hidden; an empty text shows them all. The product is what the grid's model gives in
// column `coluna` under kTextoFiltroRole.
class FiltroDescricao : public QSortFilterProxyModel {
    Q_OBJECT
public:
    FiltroDescricao(QAbstractItemModel* origem, int coluna, QObject* parent = nullptr);

    // Shows only the rows whose product contains `texto` (without the blanks around it).
    void filtra(const QString& texto);
    const QString& filtro() const { return filtro_; }
    // The row of the grid's model shown at `linha`; and the row that shows row `origem` of it, -1
    // when it is hidden.
    int linhaDaOrigem(int linha) const;
    int linhaNaGrade(int origem) const;

protected:
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override;

private:
    int coluna_;
    QString filtro_;
};
