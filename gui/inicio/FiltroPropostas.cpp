#include "gui/inicio/FiltroPropostas.h"

#include "gui/inicio/ModeloPaginaInicial.h"

FiltroPropostas::FiltroPropostas(ModeloPaginaInicial* modelo, QObject* parent)
    : QSortFilterProxyModel(parent), modelo_(modelo) {
    setSourceModel(modelo);
}

void FiltroPropostas::procura(const QString& termo) {
    const QString aparado = termo.trimmed();
    if (aparado == termo_)
        return;
    termo_ = aparado;
    invalidateFilter();
}

bool FiltroPropostas::filterAcceptsRow(int linha, const QModelIndex&) const {
    return termo_.isEmpty() || modelo_->contem(linha, termo_);
}
