#include "gui/proposta/DelegadoProdutos.h"

#include "gui/proposta/EditorMarca.h"
#include "gui/proposta/ModeloProdutos.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr int kLarguraGgrem = 15;

} // namespace

DelegadoProdutos::DelegadoProdutos(std::function<QStringList()> marcas, QObject* parent)
    : QStyledItemDelegate(parent), marcas_(std::move(marcas)) {}

QWidget* DelegadoProdutos::createEditor(QWidget* pai, const QStyleOptionViewItem&,
                                        const QModelIndex& indice) const {
    switch (indice.column()) {
    case ModeloProdutos::ProdutoMarca: {
        auto* marca = new EditorMarca(marcas_(), pai);
        connect(marca, &EditorMarca::confirmada, this, [this, marca] { confirma(marca); });
        return marca;
    }
    case ModeloProdutos::VlrUnt:
    case ModeloProdutos::PercDesc: {
        auto* numero = new QLineEdit(pai);
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        numero->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[-+]?[0-9.,]{0,20}")), numero));
        numero->setFrame(false);
        return numero;
    }
    default: {
        auto* texto = new QLineEdit(pai);
        texto->setMaxLength(kLarguraGgrem);
        texto->setFrame(false);
        return texto;
    }
    }
}

void DelegadoProdutos::setEditorData(QWidget* editor, const QModelIndex& indice) const {
    const QString texto = indice.data(ModeloProdutos::TextoEdicaoRole).toString();
    if (auto* marca = qobject_cast<EditorMarca*>(editor))
        marca->defineMarca(texto);
    else if (auto* linha = qobject_cast<QLineEdit*>(editor))
        linha->setText(texto);
}

void DelegadoProdutos::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                    const QModelIndex& indice) const {
    if (auto* marca = qobject_cast<EditorMarca*>(editor))
        modelo->setData(indice, marca->marca());
    else if (auto* linha = qobject_cast<QLineEdit*>(editor))
        modelo->setData(indice, linha->text());
}

bool DelegadoProdutos::eventFilter(QObject* objeto, QEvent* evento) {
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool ehEnter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (ehEnter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            confirma(editor);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}

void DelegadoProdutos::confirma(QWidget* editor) const {
    // The signals are the delegate's own; emitting them changes nothing of it.
    auto* delegado = const_cast<DelegadoProdutos*>(this);
    emit delegado->commitData(editor);
    emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit delegado->enter();
}
