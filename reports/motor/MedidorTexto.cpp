/*
 * Measures texts in millimetres on a 1×1 image set to 1200 dots per inch, so widths come from that
 * resolution and not from any screen. Fonts get indices in first-use order. Each index stores the
 * font's metrics, line height, ascent and a width cache, and the laid-out pages refer to fonts by
 * the same indices. quebra splits a text at explicit breaks and hands each paragraph to
 * quebraParagrafo. A paragraph that fits on one line is measured without a layout object; a longer
 * one is broken by QTextLayout.
 */
#include "reports/motor/MedidorTexto.h"

#include <QTextLayout>

namespace {

// Dots per inch; 1200 / 25.4 ≈ 47.24 pixels per millimetre, the factor every measure in pixels is
// divided by.
constexpr double kPontosPorPolegada = 1200.0;
constexpr double kPxPorMm = kPontosPorPolegada / 25.4;

QString semBrancosNoFim(const QString& texto) {
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1).isSpace())
        --fim;
    return fim == texto.size() ? texto : texto.left(fim);
}

} // namespace

MedidorTexto::MedidorTexto() : dispositivo_(1, 1, QImage::Format_RGB32) {
    // QImage takes dots per metre: 1200 / 0.0254 ≈ 47244.09, rounded to 47244.
    const int pontosPorMetro = qRound(kPontosPorPolegada / 0.0254);
    dispositivo_.setDotsPerMeterX(pontosPorMetro);
    dispositivo_.setDotsPerMeterY(pontosPorMetro);
}

int MedidorTexto::indiceFonte(const QFont& fonte) {
    // Linear search by QFont equality: a font equal to one already added gets the same index, so
    // the table holds no duplicates.
    for (size_t i = 0; i < fontes_.size(); ++i) {
        if (fontes_[i] == fonte)
            return static_cast<int>(i);
    }
    QFontMetricsF metricas(fonte, &dispositivo_);
    metricas_.push_back(
        {fonte, metricas, metricas.lineSpacing() / kPxPorMm, metricas.ascent() / kPxPorMm, {}});
    fontes_.push_back(fonte);
    return static_cast<int>(fontes_.size() - 1);
}

int MedidorTexto::indiceFonte(int fonte, double pontos) {
    // The size is kept in hundredths of a point, so 7.999 and 8.0 both round to 800 and share one
    // entry.
    const std::pair<int, int> chave(fonte, qRound(pontos * 100));
    if (const auto achado = outrosCorpos_.find(chave); achado != outrosCorpos_.end())
        return achado->second;
    QFont outra = fontes_[static_cast<size_t>(fonte)];
    outra.setPointSizeF(pontos);
    const int indice = indiceFonte(outra);
    outrosCorpos_.emplace(chave, indice);
    return indice;
}

// Static, yet it fills the cache through the mutable member, which is how the const methods can
// add widths.
double MedidorTexto::larguraEmPx(const Metrica& metrica, const QString& texto) {
    const auto achada = metrica.larguras.constFind(texto);
    if (achada != metrica.larguras.cend())
        return *achada;
    const double largura = metrica.metricas.horizontalAdvance(texto);
    metrica.larguras.insert(texto, largura);
    return largura;
}

double MedidorTexto::largura(int fonte, const QString& texto) const {
    return larguraEmPx(metricas_[fonte], texto) / kPxPorMm;
}

void MedidorTexto::quebra(const QString& texto, int fonte, double largura, bool quebraLinhas,
                          std::vector<LinhaMedida>& linhas) const {
    linhas.clear();
    if (texto.isEmpty())
        return;
    const Metrica& metrica = metricas_[fonte];
    const double larguraPx = largura * kPxPorMm;
    qsizetype inicio = 0;
    while (true) {
        qsizetype fim = inicio;
        while (fim < texto.size() && texto.at(fim) != u'\n' && texto.at(fim) != u'\r')
            ++fim;
        // A text without breaks is passed whole instead of as a copied substring.
        quebraParagrafo(fim == texto.size() && inicio == 0 ? texto : texto.mid(inicio, fim - inicio), metrica,
                        larguraPx, quebraLinhas, linhas);
        if (fim == texto.size())
            return;
        // Steps past the break, and past both characters of "\r\n" so that pair counts as one
        // break; a text ending in a break gets a last empty line from the empty paragraph that
        // follows.
        inicio = fim + 1;
        if (texto.at(fim) == u'\r' && inicio < texto.size() && texto.at(inicio) == u'\n')
            ++inicio;
    }
}

void MedidorTexto::quebraParagrafo(const QString& paragrafo, const Metrica& metrica, double larguraPx,
                                   bool quebraLinhas, std::vector<LinhaMedida>& linhas) const {
    // Most cells hold one short line: measured once, no layout object.
    const QString inteiro = semBrancosNoFim(paragrafo);
    const double larguraInteiro = larguraEmPx(metrica, inteiro);
    // One measure of the trimmed paragraph decides: a 30 mm text in a 40 mm cell stays one line,
    // and without line breaking a wider text also stays one line.
    if (!quebraLinhas || larguraInteiro <= larguraPx) {
        linhas.push_back({inteiro, larguraInteiro / kPxPorMm});
        return;
    }
    QTextLayout layout(paragrafo, metrica.fonte, &dispositivo_);
    QTextOption opcao;
    // Breaks at word boundaries, and inside a word only when that word alone is wider than the
    // cell.
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    // No cache, since the layout is discarded after this paragraph.
    layout.setCacheEnabled(false);
    layout.beginLayout();
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(larguraPx);
        // Each line takes the range QTextLayout chose, drops trailing blanks and is measured again
        // through the width cache.
        const QString texto = semBrancosNoFim(paragrafo.mid(linha.textStart(), linha.textLength()));
        linhas.push_back({texto, larguraEmPx(metrica, texto) / kPxPorMm});
    }
    layout.endLayout();
}
