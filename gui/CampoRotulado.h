#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// Puts `campo` in the grid with its label above it: the label at (linha, coluna), the field in the
// row below, both `colunas` wide. Returns the label.
QLabel* CampoRotulado(QGridLayout* grade, const QString& legenda, QWidget* campo, int linha, int coluna,
                      int colunas = 1);
