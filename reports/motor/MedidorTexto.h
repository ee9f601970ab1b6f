#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <map>
#include <utility>
#include <vector>

// One line of a text cell, with its width in millimetres.
struct LinhaMedida {
    QString texto;
    double largura = 0;
};

// Measures and breaks the texts of the cells while the pages are laid out. Measures are taken at
// 1200 dots per inch, the PDF writer's resolution, on unhinted fonts, so they do not depend on the
// screen or the printer the pages are later drawn on.
class MedidorTexto {
public:
    MedidorTexto();

    // The font's index in the table of the laid-out pages (added on first use).
    int indiceFonte(const QFont& fonte);
    // The index of font `fonte` set at `pontos` points instead.
    int indiceFonte(int fonte, double pontos);
    const std::vector<QFont>& fontes() const { return fontes_; }
    // Distance between baselines and from a line's top to its baseline, in millimetres.
    double alturaLinha(int fonte) const { return metricas_[fonte].alturaLinha; }
    double ascendente(int fonte) const { return metricas_[fonte].ascendente; }
    double largura(int fonte, const QString& texto) const;

    // Breaks `texto` into the lines of a cell `largura` millimetres wide, into `linhas` (cleared
    // first). Explicit breaks ("\n", "\r\n", "\r") always start a new line; `quebraLinhas` also
    // breaks at word boundaries, or inside a word that alone is wider than the cell. Blanks at the
    // end of a line are dropped. An empty text has no lines.
    void quebra(const QString& texto, int fonte, double largura, bool quebraLinhas,
                std::vector<LinhaMedida>& linhas) const;

private:
    struct Metrica {
        QFont fonte;
        QFontMetricsF metricas;
        double alturaLinha;
        double ascendente;
        // Widths in pixels of the texts measured in this font: shaping a text costs far more than
        // finding it, and a report measures the same texts on every page and in every pass.
        mutable QHash<QString, double> larguras;
    };

    static double larguraEmPx(const Metrica& metrica, const QString& texto);

    void quebraParagrafo(const QString& paragrafo, const Metrica& metrica, double larguraPx,
                         bool quebraLinhas, std::vector<LinhaMedida>& linhas) const;

    QImage dispositivo_;
    std::vector<QFont> fontes_;
    std::vector<Metrica> metricas_;
    // Sizes of a font already asked for: (font, hundredths of a point) -> index.
    std::map<std::pair<int, int>, int> outrosCorpos_;
};
