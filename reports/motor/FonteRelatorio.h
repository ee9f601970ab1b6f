#pragma once

#include <QFont>

// The reports' font: "Arial" at `pontos` points (Liberation Sans, its metric twin, stands in on
// Linux through fontconfig). Hinting is switched off so that the widths measured while laying out
// the pages are the widths every device draws: the PDF, the printer and the preview agree.
QFont FonteRelatorio(double pontos, bool negrito = false, bool italico = false, bool sublinhado = false);
