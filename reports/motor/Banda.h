#pragma once

#include "reports/motor/Elemento.h"

#include <functional>
#include <memory>
#include <vector>

// A horizontal strip of a page: its elements, a designed height in millimetres (grown by texts
// that grow), optional rules on its top and bottom edges across the printable width, and a chain of
// child bands that print right after it.
//
// A band and the children that print with it stay together: when they do not fit under what is
// already on the page they go to the top of the next page (an item line never leaves its detail
// lines behind). When they are taller than a whole page body they are split between two lines of
// text and continue at the top of the next pages, under the page header. A child band that starts
// a new page (`defineNovaPagina`) parts the chain there.
//
// Before it prints, the band's callback runs (once per print): it may change texts, show or hide
// elements, and returns false to leave the band out this time. A band switched off
// (`defineHabilitada(false)`) never prints and its callback is not run. Either way its child bands
// are still considered, each by its own settings and callback.
class Banda {
public:
    using AntesImprimir = std::function<bool(Banda&)>;

    Banda(QString nome, double altura, const QFont& fontePadrao);
    Banda(const Banda&) = delete;
    Banda& operator=(const Banda&) = delete;

    // A fixed text (a label, a column heading).
    Elemento& texto(const QRectF& retangulo, const QString& texto);
    // A text read from the data when the band prints.
    Elemento& campo(const QRectF& retangulo, std::function<QString()> valor);
    // A text that breaks into lines and grows downwards: `campo` that grows.
    Elemento& memo(const QRectF& retangulo, std::function<QString()> valor);
    // A text the band's callback fills in (empty until it does).
    Elemento& rotulo(const QRectF& retangulo, const QString& nome);
    Elemento& linhaHorizontal(double x, double y, double largura, double espessuraPontos = 0.5);
    Elemento& linhaVertical(double x, double y, double altura, double espessuraPontos = 0.5);
    // `prefixo` and the number of the page / the number of pages of the whole report, filled in
    // when the pages are drawn.
    Elemento& numeroPagina(const QRectF& retangulo, const QString& prefixo);
    Elemento& totalPaginas(const QRectF& retangulo, const QString& prefixo);

    // Rules along the band's top / bottom edge (the bottom one follows the band's growth).
    Banda& bordaSuperior(double espessuraPontos = 0.5);
    Banda& bordaInferior(double espessuraPontos = 0.5);
    // Appends a child band at the end of this band's chain of children.
    Banda& adicionaFilha(const QString& nome, double altura);
    // The band starts on a new page, unless the page holds nothing but its page header yet.
    Banda& defineNovaPagina(bool novaPagina = true);
    Banda& defineHabilitada(bool habilitada);
    Banda& antesImprimir(AntesImprimir callback);
    // Font of the elements created after this call (the report's base font until then).
    Banda& defineFontePadrao(const QFont& fonte);

    // The element named `nome` (Elemento::chamado); throws std::invalid_argument when there is none.
    Elemento& elemento(const QString& nome);

    const QString& nome() const { return nome_; }
    double altura() const { return altura_; }
    bool novaPagina() const { return novaPagina_; }
    bool habilitada() const { return habilitada_; }
    double bordaSuperiorPontos() const { return bordaSuperior_; }
    double bordaInferiorPontos() const { return bordaInferior_; }
    Banda* filha() const { return filha_.get(); }
    const std::vector<std::unique_ptr<Elemento>>& elementos() const { return elementos_; }
    // Runs the callback: true when the band prints this time.
    bool executaAntesImprimir();

    // The band in `banda`, created there with these settings when there is none yet: the bands a
    // report or a level has at most one of are made on their first mention.
    static Banda& criadaSeFaltar(std::unique_ptr<Banda>& banda, const QString& nome, double altura,
                                 const QFont& fontePadrao);

private:
    Elemento& adiciona(Elemento::Tipo tipo, const QRectF& retangulo);

    QString nome_;
    double altura_;
    QFont fontePadrao_;
    bool novaPagina_ = false;
    bool habilitada_ = true;
    double bordaSuperior_ = 0;
    double bordaInferior_ = 0;
    std::vector<std::unique_ptr<Elemento>> elementos_;
    std::unique_ptr<Banda> filha_;
    AntesImprimir antesImprimir_;
};
