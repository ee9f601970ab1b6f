#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>

enum class Alinhamento : quint8 { Esquerda, Centro, Direita };

// One thing a band prints: a text, a rule, or the page number / page total.
//
// Geometry is in millimetres from the band's top-left corner, whose left edge is the page's left
// margin. A text is laid out in its own cell: broken into lines at word boundaries to fit the
// cell's width (and anywhere inside a word too long for it), explicit line breaks ("\n", "\r\n" or
// "\r") honoured, every line aligned on its own. A text that does not grow keeps the lines that
// fit its height (always the first); one that grows (`cresce`) keeps all of them and makes its
// band taller by what it needs beyond its designed height. Nothing leaves the cell: a text too
// long for it is cut with "…", an amount too wide is drawn smaller (AjusteTexto.h).
//
// The printed text is the callback's value when a callback is given (`Banda::campo`), otherwise
// the text last given to `defineTexto` (a band's before-print callback may change it, and it stays
// so until changed again). The same goes for `defineVisivel`.
//
// Builders return the element itself so that settings chain:
//     banda.campo({167.0, 0.5, 17.2, 4}, total).alinhado(Alinhamento::Direita).comFonte(negrito);
class Elemento {
public:
    enum class Tipo : quint8 { Texto, LinhaHorizontal, LinhaVertical, NumeroPagina, TotalPaginas };

    Elemento(Tipo tipo, const QRectF& retangulo, const QFont& fonte);

    Elemento& alinhado(Alinhamento alinhamento);
    Elemento& comFonte(const QFont& fonte);
    // Grows downwards to fit its text (a vertical rule: stretches with the band's height).
    Elemento& cresce(bool cresce = true);
    // Without line breaking a text prints on one line (explicit breaks still count).
    Elemento& semQuebraDeLinha();
    // Names the element so that callbacks find it with Banda::elemento.
    Elemento& chamado(const QString& nome);
    // Rule thickness in points.
    Elemento& espessura(double pontos);
    // The text is read only once every page is laid out, after Relatorio::depoisPaginar, so that it
    // may hold the number of pages (a label that callback fills in). Its cell does not grow.
    Elemento& preencheNoFim();

    void defineTexto(const QString& texto) { texto_ = texto; }
    void defineCampo(std::function<QString()> campo) { campo_ = std::move(campo); }
    void defineVisivel(bool visivel) { visivel_ = visivel; }

    Tipo tipo() const { return tipo_; }
    const QRectF& retangulo() const { return retangulo_; }
    const QFont& fonte() const { return fonte_; }
    Alinhamento alinhamento() const { return alinhamento_; }
    bool crescente() const { return cresce_; }
    bool quebraLinhas() const { return quebraLinhas_; }
    bool visivel() const { return visivel_; }
    const QString& nome() const { return nome_; }
    double espessuraPontos() const { return espessura_; }
    bool preenchidoNoFim() const { return preenchidoNoFim_; }
    // What prints now: the callback's value, or the fixed text (the prefix of page numbers).
    QString texto() const { return campo_ ? campo_() : texto_; }

    // Index of the font in the page list being laid out; kept here so that the layout does not
    // look the font up for every row.
    int indiceFonte = -1;

private:
    Tipo tipo_;
    QRectF retangulo_;
    QFont fonte_;
    Alinhamento alinhamento_ = Alinhamento::Esquerda;
    bool cresce_ = false;
    bool quebraLinhas_ = true;
    bool visivel_ = true;
    bool preenchidoNoFim_ = false;
    double espessura_ = 0.5;
    QString nome_;
    QString texto_;
    std::function<QString()> campo_;
};
