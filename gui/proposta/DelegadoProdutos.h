#pragma once

#include "gui/proposta/DelegadoGrade.h"

#include <functional>

// The editors of the items grid: a number box for the price and the discount, a text box for the
// GGREM code and the brand drop-down.
class DelegadoProdutos : public DelegadoGrade {
    Q_OBJECT
public:
    // `marcas` is asked every time a brand editor opens, so a brand just registered is offered.
    DelegadoProdutos(std::function<QStringList()> marcas, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    // A brand that is not registered never reaches the model: the cell keeps its brand.
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;

signals:
    // The text typed in the brand cell names no registered brand.
    void marcaNaoCadastrada(const QString& texto);

protected:
    bool aceita(QWidget* editor) const override;

private:
    std::function<QStringList()> marcas_;
};
