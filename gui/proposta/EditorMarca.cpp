#include "gui/proposta/EditorMarca.h"

#include "gui/ValidadorCaixa.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

EditorMarca::EditorMarca(const QStringList& marcas, QWidget* parent)
    : QComboBox(parent), marcas_(marcas), sugestoes_(new QCompleter(marcas, this)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    addItem(QString());
    addItems(marcas_);
    DefineEntrada(lineEdit(), ValidadorCaixa::Caixa::Alta, kLarguraMarca);
    lineEdit()->setClearButtonEnabled(true);
    // The box's own completer would lose its inline completion as soon as the list of matches
    // opens: the list is shown by hand, and the inline completion written after it.
    setCompleter(nullptr);
    sugestoes_->setWidget(lineEdit());
    sugestoes_->setCaseSensitivity(Qt::CaseInsensitive);
    sugestoes_->setCompletionMode(QCompleter::PopupCompletion);
    sugestoes_->setFilterMode(Qt::MatchStartsWith);
    sugestoes_->setMaxVisibleItems(12);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texto) { completa(texto); });
    // Moving along the list shows the brand in the box; a click takes it as Enter does.
    connect(sugestoes_, qOverload<const QString&>(&QCompleter::highlighted), lineEdit(), &QLineEdit::setText);
    connect(sugestoes_, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& marca) {
                setEditText(marca);
                emit confirmada();
            });
    // One Enter takes the brand and moves on, whether or not the matches are showing.
    sugestoes_->popup()->installEventFilter(this);
    setStatusTip(QStringLiteral("Digite ou escolha a marca do produto; a marca deve estar cadastrada."));
}

void EditorMarca::defineMarca(const QString& marca) {
    const int i = findText(marca, Qt::MatchFixedString);
    if (i >= 0)
        setCurrentIndex(i);
    setEditText(marca);
    digitado_ = marca;
}

QString EditorMarca::texto() const {
    return currentText().trimmed();
}

std::optional<QString> EditorMarca::marca() const {
    const QString digitado = texto();
    if (digitado.isEmpty())
        return QString();
    for (const QString& m : marcas_)
        if (m.compare(digitado, Qt::CaseInsensitive) == 0)
            return m;
    for (const QString& m : marcas_)
        if (m.startsWith(digitado, Qt::CaseInsensitive))
            return m;
    return std::nullopt;
}

void EditorMarca::completa(const QString& digitado) {
    // Deleting (the completion or what was typed) completes nothing again.
    const bool apagou = digitado_.startsWith(digitado, Qt::CaseInsensitive);
    digitado_ = digitado;
    sugestoes_->setCompletionPrefix(digitado);
    if (digitado.trimmed().isEmpty() || sugestoes_->completionCount() == 0) {
        sugestoes_->popup()->hide();
        return;
    }
    sugestoes_->complete();
    if (apagou)
        return;
    for (const QString& m : marcas_)
        if (m.startsWith(digitado, Qt::CaseInsensitive)) {
            // The rest of the brand, selected: the next key replaces it.
            lineEdit()->setText(digitado + m.mid(digitado.size()));
            lineEdit()->setSelection(int(m.size()), int(digitado.size() - m.size()));
            return;
        }
}

bool EditorMarca::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == sugestoes_->popup() && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            const QModelIndex escolhida = sugestoes_->popup()->currentIndex();
            if (escolhida.isValid())
                setEditText(escolhida.data().toString());
            sugestoes_->popup()->hide();
            emit confirmada();
            return true;
        }
    }
    return QComboBox::eventFilter(objeto, evento);
}
