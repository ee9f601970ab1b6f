#pragma once

#include "core/OperacoesTexto.h"

#include <QSortFilterProxyModel>
#include <vector>

class ModeloPaginaInicial;

// The proposals of the start page whose process, entity or supplier contains the searched text,
// accents and letter case aside; an empty text lets them all through. The order stays the list's.
class FiltroPropostas : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FiltroPropostas(ModeloPaginaInicial* modelo, QObject* parent = nullptr);

    void procura(const QString& termo);

protected:
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override;

private:
    ModeloPaginaInicial* modelo_;
    QString termo_;
    std::vector<FormaDeBusca> palavras_; // of termo_, prepared once for every row
};
