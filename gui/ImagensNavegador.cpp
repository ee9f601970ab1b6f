/*
 * Draws the navigator and close pictures at run time as 16×16 antialiased pixmaps, each from a
 * small painting lambda. A Glifo pairs a drawing with its enabled colour. lista paints every glyph
 * twice: first in grey, then in its own colour. For n glyphs the disabled picture of glyph i
 * therefore sits at i and the enabled one at i + n. The drawings take their colour from the
 * painter's pen, so one lambda serves both states.
 */
#include "gui/ImagensNavegador.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// The side of every pixmap; every coordinate in the drawings below assumes this 16×16 grid.
constexpr int kLado = 16;
const QColor kCorDesabilitada(160, 160, 160);

using Desenho = std::function<void(QPainter&)>;
struct Glifo {
    Desenho desenho;
    QColor cor;
};

// Fills a triangle 6 px wide spanning y 3 to 13 with its tip at y 8, filled with the pen colour so
// it matches the strokes. Example: x = 5 pointing right gives (5,3), (11,8), (5,13); pointing left
// gives (11,3), (5,8), (11,13).
void triangulo(QPainter& p, bool paraDireita, double x) {
    QPainterPath caminho;
    if (paraDireita) {
        caminho.moveTo(x, 3);
        caminho.lineTo(x + 6, 8);
        caminho.lineTo(x, 13);
    } else {
        caminho.moveTo(x + 6, 3);
        caminho.lineTo(x, 8);
        caminho.lineTo(x + 6, 13);
    }
    caminho.closeSubpath();
    p.fillPath(caminho, p.pen().color());
}

// Starts transparent so only the strokes show on the button; the 2 px pen with round caps and
// joins is what every drawing strokes with.
QPixmap desenha(const Desenho& desenho, const QColor& cor) {
    QPixmap imagem(kLado, kLado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    desenho(p);
    return imagem;
}

// Disabled images first, then the enabled ones, as the navigators index them.
QList<QPixmap> lista(const QList<Glifo>& glifos) {
    QList<QPixmap> imagens;
    // All grey copies go in before any coloured one; reversing the two loops would swap enabled
    // and disabled pictures.
    for (const Glifo& g : glifos)
        imagens << desenha(g.desenho, kCorDesabilitada);
    for (const Glifo& g : glifos)
        imagens << desenha(g.desenho, g.cor);
    return imagens;
}

const QColor kAzul(30, 80, 160);
const QColor kVerde(30, 130, 50);
const QColor kVermelho(190, 40, 40);

} // namespace

// Ten glyphs in the order the header lists, so the result has 20 pixmaps: grey ones at 0–9,
// coloured ones at 10–19.
QList<QPixmap> FuncoesIcons() {
    return lista({
        {[](QPainter& p) {
             p.drawLine(4, 3, 4, 13);
             triangulo(p, false, 6);
         },
         kAzul},
        {[](QPainter& p) { triangulo(p, false, 5); }, kAzul},
        {[](QPainter& p) { triangulo(p, true, 5); }, kAzul},
        {[](QPainter& p) {
             triangulo(p, true, 4);
             p.drawLine(12, 3, 12, 13);
         },
         kAzul},
        {[](QPainter& p) {
             p.drawLine(8, 3, 8, 13);
             p.drawLine(3, 8, 13, 8);
         },
         kVerde},
        {[](QPainter& p) { p.drawLine(3, 8, 13, 8); }, kVermelho},
        {[](QPainter& p) {
             p.drawPolyline(QPolygon({{3, 8}, {7, 12}, {13, 4}}));
         },
         kVerde},
        {[](QPainter& p) {
             p.drawLine(4, 4, 12, 12);
             p.drawLine(12, 4, 4, 12);
         },
         kVermelho},
        {[](QPainter& p) {
             p.drawEllipse(QRect(3, 3, 7, 7));
             p.drawLine(9, 9, 13, 13);
         },
         kAzul},
        {[](QPainter& p) {
             p.drawPolygon(QPolygon({{2, 3}, {14, 3}, {9, 9}, {9, 13}, {7, 13}, {7, 9}}));
         },
         kAzul},
    });
}

QList<QPixmap> ImagensMarcador() {
    // The ribbon outline shared by both bookmark glyphs, captured by value into each lambda.
    const QPolygon fita({{4, 2}, {12, 2}, {12, 14}, {8, 10}, {4, 14}});
    return lista({
        {[fita](QPainter& p) { p.drawPolygon(fita); }, kVerde},
        {[fita](QPainter& p) {
             p.drawPolygon(fita);
             p.drawLine(8, 5, 8, 7);
         },
         kAzul},
    });
}

// A single coloured picture, with no disabled copy.
QPixmap ImagemFechar() {
    return desenha(
        [](QPainter& p) {
            p.drawRect(QRect(3, 2, 8, 12));
            p.drawLine(11, 8, 15, 8);
            p.drawLine(13, 6, 15, 8);
            p.drawLine(13, 10, 15, 8);
        },
        kVermelho);
}
