/*
 * Picks the editor for each column of the items grid and keeps unregistered brands out of the
 * model. The brand editor's confirmada runs the shared confirma, so Enter in its list of matches
 * passes through aceita like Enter in the cell. aceita reports a refusal through
 * marcaNaoCadastrada.
 */
#include "gui/proposta/DelegadoProdutos.h"

#include "gui/proposta/DefinicaoColuna.h"
#include "gui/proposta/EditorMarca.h"
#include "gui/proposta/ModeloProdutos.h"

#include <QLineEdit>

namespace {

// Longest text the plain cell editor accepts.
constexpr int kLarguraGgrem = 15;

} // namespace

DelegadoProdutos::DelegadoProdutos(std::function<QStringList()> marcas, QObject* parent)
    : DelegadoGrade(parent), marcas_(std::move(marcas)) {}

QWidget* DelegadoProdutos::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                        const QModelIndex& indice) const {
    switch (indice.column()) {
    case ModeloProdutos::ProdutoMarca: {
        auto* marca = new EditorMarca(marcas_(), pai);
        connect(marca, &EditorMarca::confirmada, this, [this, marca] { confirma(marca); });
        return marca;
    }
    case ModeloProdutos::VlrUnt:
    case ModeloProdutos::PercDesc:
        return DelegadoGrade::createEditor(pai, opcao, indice);
    // Every other column gets a plain text box of at most kLarguraGgrem characters.
    default: {
        auto* texto = new QLineEdit(pai);
        texto->setMaxLength(kLarguraGgrem);
        texto->setFrame(false);
        return texto;
    }
    }
}

void DelegadoProdutos::setEditorData(QWidget* editor, const QModelIndex& indice) const {
    if (auto* marca = qobject_cast<EditorMarca*>(editor)) {
        marca->defineMarca(indice.data(kTextoEdicaoRole).toString());
        // The first key typed on the cell replaces its brand, as on any other cell.
        marca->lineEdit()->selectAll();
    } else
        DelegadoGrade::setEditorData(editor, indice);
}

void DelegadoProdutos::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                    const QModelIndex& indice) const {
    auto* marca = qobject_cast<EditorMarca*>(editor);
    if (!marca) {
        DelegadoGrade::setModelData(editor, modelo, indice);
        return;
    }
    // For a brand editor, aceita returning true means marca() holds a value. That value may be
    // empty, and an empty one clears the item's brand.
    if (aceita(editor))
        modelo->setData(indice, *marca->marca());
}

bool DelegadoProdutos::aceita(QWidget* editor) const {
    const auto* marca = qobject_cast<EditorMarca*>(editor);
    if (!marca || marca->marca())
        return true;
    // The signal is the delegate's own; emitting it changes nothing of it.
    emit const_cast<DelegadoProdutos*>(this)->marcaNaoCadastrada(marca->texto());
    return false;
}
