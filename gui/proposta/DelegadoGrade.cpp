/*
 * Supplies the grid's cell editor and routes Enter and Esc pressed in it. The editor is loaded
 * from kTextoEdicaoRole and writes its raw text back with setData. The key filter turns Enter into
 * confirma, which asks the virtual aceita before committing, and turns Esc into a revert. Each is
 * followed by the delegate's own signal for the screen.
 */
#include "gui/proposta/DelegadoGrade.h"

#include "gui/proposta/DefinicaoColuna.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

QLineEdit* DelegadoGrade::editorNumero(QWidget* pai) {
    auto* numero = new QLineEdit(pai);
    numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An optional sign and up to 20 digits, dots or commas, such as 1.234,56; reading the number
    // is left to the model.
    numero->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9.,]{0,20}")), numero));
    numero->setFrame(false);
    return numero;
}

QWidget* DelegadoGrade::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const {
    return editorNumero(pai);
}

void DelegadoGrade::setEditorData(QWidget* editor, const QModelIndex& indice) const {
    if (auto* linha = qobject_cast<QLineEdit*>(editor))
        linha->setText(indice.data(kTextoEdicaoRole).toString());
}

void DelegadoGrade::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                 const QModelIndex& indice) const {
    if (auto* linha = qobject_cast<QLineEdit*>(editor))
        modelo->setData(indice, linha->text());
}

bool DelegadoGrade::eventFilter(QObject* objeto, QEvent* evento) {
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool ehEnter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, which is masked out so both Enter keys confirm.
        // Enter with Shift or Ctrl goes to the default handling.
        if (ehEnter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            confirma(editor);
            return true;
        }
        if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            emit cancelar();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}

void DelegadoGrade::confirma(QWidget* editor) const {
    // The signals are the delegate's own; emitting them changes nothing of it.
    auto* delegado = const_cast<DelegadoGrade*>(this);
    // A refusal neither commits nor signals enter, so the grid stays on the cell.
    if (!aceita(editor)) {
        emit delegado->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return;
    }
    // Commit comes before close, so the text reaches the model while the editor still exists.
    // enter comes last, once the editor is closed.
    emit delegado->commitData(editor);
    emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit delegado->enter();
}
