#include "gui/proposta/EditorMarca.h"

#include "gui/ValidadorCaixa.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

EditorMarca::EditorMarca(const QStringList& marcas, QWidget* parent) : QComboBox(parent), marcas_(marcas) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    addItem(QString());
    addItems(marcas_);
    DefineEntrada(lineEdit(), ValidadorCaixa::Caixa::Alta, kLarguraMarca);
    lineEdit()->setClearButtonEnabled(true);
    auto* completa = new QCompleter(marcas_, this);
    completa->setCaseSensitivity(Qt::CaseInsensitive);
    completa->setCompletionMode(QCompleter::PopupCompletion);
    completa->setFilterMode(Qt::MatchStartsWith);
    setCompleter(completa);
    // One Enter takes the brand and moves on, whether or not the matches are showing.
    completa->popup()->installEventFilter(this);
    setStatusTip(QStringLiteral("Digite ou escolha a marca do produto; a marca deve estar cadastrada."));
}

void EditorMarca::defineMarca(const QString& marca) {
    const int i = findText(marca, Qt::MatchFixedString);
    if (i >= 0)
        setCurrentIndex(i);
    setEditText(marca);
}

QString EditorMarca::marca() const {
    const QString texto = currentText().trimmed();
    if (texto.isEmpty())
        return {};
    for (const QString& m : marcas_)
        if (m.compare(texto, Qt::CaseInsensitive) == 0)
            return m;
    return {};
}

bool EditorMarca::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == completer()->popup() && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            const QModelIndex escolhida = completer()->popup()->currentIndex();
            if (escolhida.isValid())
                setEditText(escolhida.data().toString());
            completer()->popup()->hide();
            emit confirmada();
            return true;
        }
    }
    return QComboBox::eventFilter(objeto, evento);
}
