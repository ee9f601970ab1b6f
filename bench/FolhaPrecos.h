#pragma once

#include "services/ModeloProposta.h"
#include "services/PlanilhaPrecos.h"

#include <QByteArray>
#include <QList>

// The price sheet of the open proposal with a new price on every item, different at each `rodada`,
// so that importing it saves every item.
inline QByteArray FolhaComPrecosNovos(const ModeloProposta& modelo, int rodada) {
    QList<QByteArray> linhas = PlanilhaPrecos::escreve(modelo).split('\n');
    for (qsizetype l = 1; l < linhas.size(); ++l) {
        QList<QByteArray> campos = linhas[l].split(';');
        if (campos.size() == 10)
            campos[7] = QByteArray::number(l % 89 + rodada) + ",5";
        linhas[l] = campos.join(';');
    }
    return linhas.join('\n');
}
