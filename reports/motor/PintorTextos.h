#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

// Draws the texts of laid-out pages. On a PDF device (the PDF file, a PDF or CUPS printer) a text of
// a font that comes back is shaped once, and its glyphs are drawn again wherever it repeats: the
// page header, the supplier block and the column titles of every page, the units, brands and
// amounts of the rows. Shaping is most of what a drawText costs there; the glyphs and their places
// are the ones drawText shapes. A text seen for the first time goes through drawText: most rows'
// sequence numbers and totals never come back, and keeping their glyphs would cost more memory than
// it saves. Other devices (a preview records texts, not glyphs) get drawText.
class PintorTextos {
public:
    PintorTextos(QPainter& pintor, size_t fontes);

    // Draws `texto` in the painter's font, which is font `fonte` of the document, its baseline
    // starting at `origem` (device pixels).
    void desenha(int fonte, const QPointF& origem, const QString& texto);

private:
    // The glyphs of `texto` in the painter's font, their baseline at y = 0; empty when drawText must
    // draw it: a text set in more than one font or right to left, or a decorated font (underline).
    QGlyphRun forma(const QString& texto) const;

    QPainter& pintor_;
    bool reusaGlifos_;
    // Per font, every text drawn: nothing yet when it was drawn once, then its glyphs.
    std::vector<QHash<QString, std::optional<QGlyphRun>>> glifos_;
};
