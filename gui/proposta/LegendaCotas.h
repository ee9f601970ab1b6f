#pragma once

#include <QFrame>

class QVariantAnimation;

// The quota legend (pnlLegenda): what each quota class means, 410 x 73 pixels or what its texts
// need in the system's fonts. It waits below the window's lower
// edge and slides up above the bottom bar when asked, and back down when asked again.
class LegendaCotas : public QFrame {
    Q_OBJECT
public:
    static constexpr int kLargura = 410;
    static constexpr int kAltura = 73;

    explicit LegendaCotas(QWidget* janela);

    // btnInfoCotasClick: aligned with `esquerda`, slides up when hidden, down when shown.
    // `topoVisivel` is where its top stops when shown.
    void alterna(int esquerda, int topoVisivel);
    // The window was resized: stays hidden below the edge, or shown at `topoVisivel`.
    void acompanha(int topoVisivel);
    // Shown, or sliding up to be.
    bool mostrada() const { return mostrada_; }
    bool deslizando() const;

private:
    void desliza(int ate);

    QVariantAnimation* animacao_;
    bool mostrada_ = false;
};
