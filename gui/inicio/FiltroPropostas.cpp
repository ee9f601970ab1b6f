/*
 * Narrows the start-page list to the rows holding every searched word, and asks the model about
 * each row.
 */
#include "gui/inicio/FiltroPropostas.h"

#include "gui/inicio/ModeloPaginaInicial.h"

FiltroPropostas::FiltroPropostas(ModeloPaginaInicial* modelo, QObject* parent)
    : QSortFilterProxyModel(parent), modelo_(modelo) {
    setSourceModel(modelo);
}

void FiltroPropostas::procura(const QString& termo) {
    const QString aparado = termo.trimmed();
    // If trimming leaves the text unchanged, as after a trailing space, the list is not filtered
    // again.
    if (aparado == termo_)
        return;
    termo_ = aparado;
    palavras_.clear();
    // The text is split on spaces and empty pieces are dropped, so "a  b" gives two words.
    for (const QString& palavra : termo_.split(u' ', Qt::SkipEmptyParts))
        palavras_.emplace_back(palavra);
    invalidateFilter();
}

bool FiltroPropostas::filterAcceptsRow(int linha, const QModelIndex&) const {
    return modelo_->contem(linha, palavras_);
}
