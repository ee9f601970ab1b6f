/*
 * Setting the buddy makes the label's shortcut move the focus to the field.
 */
#include "gui/CampoRotulado.h"

#include <QGridLayout>
#include <QLabel>

QLabel* CampoRotulado(QGridLayout* grade, const QString& legenda, QWidget* campo, int linha, int coluna,
                      int colunas) {
    auto* rotulo = new QLabel(legenda);
    rotulo->setBuddy(campo);
    grade->addWidget(rotulo, linha, coluna, 1, colunas);
    grade->addWidget(campo, linha + 1, coluna, 1, colunas);
    return rotulo;
}
