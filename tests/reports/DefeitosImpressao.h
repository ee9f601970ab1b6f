#pragma once

#include "PdfExtraido.h"

#include "reports/motor/DocumentoRelatorio.h"

#include <QRectF>
#include <QStringList>

// What a printed report does wrong on paper, measured on the word boxes of its PDF rather than on
// the layout's arithmetic: two words whose boxes intersect, a word outside `area` (the printable
// area: millimetres from the paper's top-left corner), a rule of the layout that crosses a word, and
// a word that is no word of any text drawn on its page (pdftotext joins texts that touch into one
// word, so texts running into each other show up there rather than as intersecting boxes). One
// line per fault, naming the page and the words; empty when the pages are clean.
QStringList DefeitosImpressao(const PdfExtraido& pdf, const DocumentoRelatorio& documento,
                              const QRectF& area);
