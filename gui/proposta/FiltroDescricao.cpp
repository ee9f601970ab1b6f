/*
 * Keeps the rows of a grid's model whose kTextoFiltroRole text in column `coluna_` contains the
 * trimmed filter, ignoring letter case. It also maps row numbers between the grid and that model.
 */
#include "gui/proposta/FiltroDescricao.h"

#include "gui/proposta/DefinicaoColuna.h"

FiltroDescricao::FiltroDescricao(QAbstractItemModel* origem, int coluna, QObject* parent)
    : QSortFilterProxyModel(parent), coluna_(coluna) {
    setSourceModel(origem);
}

void FiltroDescricao::filtra(const QString& texto) {
    filtro_ = texto.trimmed();
    // This re-runs filterAcceptsRow on every source row; without it, the rows shown would keep
    // following the old text.
    invalidateRowsFilter();
}

int FiltroDescricao::linhaDaOrigem(int linha) const {
    return mapToSource(index(linha, 0)).row();
}

int FiltroDescricao::linhaNaGrade(int origem) const {
    return mapFromSource(sourceModel()->index(origem, 0)).row();
}

bool FiltroDescricao::filterAcceptsRow(int linha, const QModelIndex& pai) const {
    if (filtro_.isEmpty())
        return true;
    const QString produto = sourceModel()->index(linha, coluna_, pai).data(kTextoFiltroRole).toString();
    return produto.contains(filtro_, Qt::CaseInsensitive);
}
