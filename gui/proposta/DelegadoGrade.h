#pragma once

#include <QStyledItemDelegate>

class QLineEdit;

// What the editors of the proposal screen's grids share: each starts from the text the model
// gives under kTextoEdicaoRole; Enter hands the text to the model, closes the editor and lets the
// grid move on; Esc closes the editor and drops what was typed on the row. By itself it edits every cell as a
// number, in a box that takes "," or "." as the decimal separator (what cannot be read reaches the model as
// typed and is refused on save).
class DelegadoGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;

signals:
    // Enter was pressed in an editor, whose text the model now holds.
    void enter();
    // Esc was pressed in an editor, which is closed.
    void cancelar();

protected:
    static QLineEdit* editorNumero(QWidget* pai);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Enter: the text to the model, the editor closed, the grid moves on.
    void confirma(QWidget* editor) const;
    // Whether Enter may hand the editor's text to the model; a refusal closes the editor, keeping
    // the cell as it was, and the grid stays on it.
    virtual bool aceita(QWidget* editor) const {
        Q_UNUSED(editor);
        return true;
    }
};
