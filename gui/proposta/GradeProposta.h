#pragma once

#include <QItemSelectionModel>
#include <QTableView>
#include <functional>

// A selection model that asks before the current row changes: the grid's pending row is saved
// first, and when it cannot be, the cursor stays where it is (keys, clicks and navigator buttons
// alike).
class SelecaoGuardada : public QItemSelectionModel {
    Q_OBJECT
public:
    using QItemSelectionModel::QItemSelectionModel;

    // Asked before the current row changes; false keeps it.
    void defineGuarda(std::function<bool()> guarda) { guarda_ = std::move(guarda); }

    void setCurrentIndex(const QModelIndex& indice, QItemSelectionModel::SelectionFlags comando) override;
    void select(const QItemSelection& selecao, QItemSelectionModel::SelectionFlags comando) override;
    using QItemSelectionModel::select;

private:
    std::function<bool()> guarda_;
};

// A grid of the proposal screen: one line per row at a fixed height (no row is measured, so
// twenty thousand rows cost what thirty do), columns as wide as their number of characters,
// rows never added, and Enter and Esc reported to the screen, which decides where the cursor goes
// and what is dropped.
class GradeProposta : public QTableView {
    Q_OBJECT
public:
    explicit GradeProposta(QWidget* parent = nullptr);

    // Sets the model with a guarded selection model.
    void defineModelo(QAbstractItemModel* modelo);
    SelecaoGuardada* selecao() const { return selecao_; }
    // Column widths in characters of the grid's font.
    void defineLarguras(const QList<int>& caracteres);
    // Hands an open cell editor's text to the model, leaving the editor open.
    void confirmaEditor();
    // A cell editor is open.
    bool editando() const { return state() == QAbstractItemView::EditingState; }
    // Closes an open cell editor, dropping its text.
    void descartaEditor();
    // Moves to a cell through the guard; false when the move was refused.
    bool vaiPara(const QModelIndex& indice);

signals:
    // Enter on a cell, after its editor (if any) handed its text to the model.
    void enter();
    // Esc on a cell: what was typed on the row is to be dropped.
    void cancelar();

protected:
    void keyPressEvent(QKeyEvent* tecla) override;

private:
    SelecaoGuardada* selecao_ = nullptr;
};
