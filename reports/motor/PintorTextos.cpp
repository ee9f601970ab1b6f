/*
 * Draws text either directly or, on a PDF paint engine, by replaying shaped glyph runs cached per
 * document font and text. A text is recorded without glyphs the first time it is seen, shaped the
 * second time, and its run is reused after that. A run that comes back empty sends that text to
 * drawText from then on. The painter's current font must already be the document's font `fonte`
 * when desenha is called, since forma shapes with pintor_.font().
 */
#include "reports/motor/PintorTextos.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

PintorTextos::PintorTextos(QPainter& pintor, size_t fontes)
    : pintor_(pintor),
      reusaGlifos_(pintor.paintEngine() && pintor.paintEngine()->type() == QPaintEngine::Pdf),
      glifos_(fontes) {}

void PintorTextos::desenha(int fonte, const QPointF& origem, const QString& texto) {
    if (!reusaGlifos_) {
        pintor_.drawText(origem, texto);
        return;
    }
    // fonte indexes glifos_, which the constructor sized by the font count, so it must be below
    // that count.
    QHash<QString, std::optional<QGlyphRun>>& doFonte = glifos_[static_cast<size_t>(fonte)];
    const auto achado = doFonte.find(texto);
    if (achado == doFonte.end()) {
        doFonte.insert(texto, std::nullopt);
        pintor_.drawText(origem, texto);
        return;
    }
    std::optional<QGlyphRun>& glifos = *achado;
    if (!glifos)
        glifos = forma(texto);
    if (glifos->isEmpty())
        pintor_.drawText(origem, texto);
    else
        pintor_.drawGlyphRun(origem, *glifos);
}

QGlyphRun PintorTextos::forma(const QString& texto) const {
    const QFont& fonte = pintor_.font();
    if (fonte.underline() || fonte.overline() || fonte.strikeOut())
        return {};
    QTextLayout layout(texto, fonte, pintor_.device());
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(opcao);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine linha = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> corridas = layout.glyphRuns();
    if (corridas.size() != 1 || corridas.front().isRightToLeft())
        return {};
    QGlyphRun corrida = corridas.front();
    QList<QPointF> posicoes = corrida.positions();
    // The positions are shifted so that the baseline lies at y 0, which matches drawText's origin
    // at the baseline.
    const qreal linhaDeBase = linha.y() + linha.ascent();
    for (QPointF& posicao : posicoes)
        posicao.ry() -= linhaDeBase;
    corrida.setPositions(posicoes);
    return corrida;
}
