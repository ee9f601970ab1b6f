#pragma once

#include "reports/motor/MedidorTexto.h"

#include <QSizeF>
#include <QString>
#include <vector>

// How every text of a report fits its cell, so that nothing prints over anything else whatever the
// data:
//   - a text that fits is laid out as it is (broken into lines at word boundaries when its cell
//     breaks lines);
//   - an amount (a text of digits and number punctuation alone: values, percentages, quantities,
//     documents, dates) is never cut: when it is wider than its cell it is set in a smaller size of
//     the same font, down to 5 points, and only past that broken into lines, the cell growing to
//     hold them;
//   - any other text keeps the lines its cell holds (all of them when the cell grows); a line
//     wider than the cell, and the last line kept when some are left out, end with "…" at the
//     cell's edge.
struct TextoAjustado {
    // The font the lines are drawn in: the cell's, or a smaller size of it.
    int fonte;
    // The cell grows to hold every line.
    bool cresce;
};

// Lays `texto` out in a cell of `celula` millimetres in font `fonte`, into `linhas` (cleared first).
TextoAjustado AjustaTexto(MedidorTexto& medidor, const QString& texto, int fonte, const QSizeF& celula,
                          bool quebraLinhas, bool cresce, std::vector<LinhaMedida>& linhas);
