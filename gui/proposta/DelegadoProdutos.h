#pragma once

#include <QStyledItemDelegate>
#include <functional>

// The editors of the items grid: a number box for the price and the discount ("," or "." as the
// decimal separator, what cannot be read is kept as typed and refused on save), a text box for
// the GGREM code and the brand drop-down. Enter hands the text to the model, closes the editor and
// lets the grid move on.
class DelegadoProdutos : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `marcas` is asked every time a brand editor opens, so a brand just registered is offered.
    DelegadoProdutos(std::function<QStringList()> marcas, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;

signals:
    // Enter was pressed in an editor, whose text the model now holds.
    void enter();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Enter: the text to the model, the editor closed, the grid moves on.
    void confirma(QWidget* editor) const;

    std::function<QStringList()> marcas_;
};
