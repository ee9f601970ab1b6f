#pragma once

#include "reports/motor/Banda.h"
#include "reports/motor/DocumentoRelatorio.h"
#include "reports/motor/NivelDetalhe.h"

#include <QMarginsF>
#include <functional>
#include <memory>

class MedidorTexto;

// A banded report: the page (A4 portrait unless changed, margins in millimetres), the page header
// and footer, the levels of data rows with their groups, and the summary. `gera` lays it out into
// pages once; DesenhaRelatorio.h draws the pages to a PDF file, a printer or a preview.
//
//     TabelaDados itens({"SEQ", "PRODUTO", "TOTAL"});
//     Relatorio rel;
//     rel.defineMargens({12.7, 12.7 + timbreSuperior, 12.7, 12.7 + timbreInferior});
//     Banda& cab = rel.cabecalhoPagina(29.9).bordaSuperior().bordaInferior();
//     cab.texto({76.7, 1, 60, 6}, "Proposta Escrita").comFonte(FonteRelatorio(11, true, true, true));
//     Banda& linha = rel.detalhe(itens).detalhe(4.5);
//     linha.campo({0, 0.5, 13, 4}, itens.campo("SEQ")).alinhado(Alinhamento::Centro);
//     linha.campo({13.5, 0.5, 54.2, 4}, itens.campo("PRODUTO")).cresce();
//     Banda& rodape = rel.rodapePagina(5.3).bordaSuperior();
//     rodape.numeroPagina({120, 1, 56.5, 4}, "Página: ").alinhado(Alinhamento::Direita);
//     rodape.totalPaginas({176.5, 1, 8.2, 4}, "/ ").alinhado(Alinhamento::Direita);
//     DocumentoRelatorio paginas = rel.gera();
//     GravaPdf(paginas, "proposta.pdf", {"Proposta Escrita", "Fornecedor", "Ofertix"});
//
// Order on a page: the page header chain (on every page; on the first too unless switched off),
// the rows of the main level with their groups and sub-details, the summary chain after the last
// row, and the page footer chain at the bottom margin (on the last page too unless switched off).
// Body bands stop where the page footer begins. Every text keeps inside its cell (AjustaTexto.h),
// so that nothing prints over anything else where the cells do not overlap.
//
// A band and its children stay together on a page (Banda.h), and so do a heading (a level's or a
// group's) and what follows it, and a master line and its first sub-detail line.
//
// The summary is kept with the last detail line: when the summary and its children do not fit
// under it, the last detail band of the page and everything printed after it move to the next page
// with the summary, so the summary never starts a page on its own.
//
// The page number and the page total are filled in once the last page is laid out, so one layout
// is enough for "Página: 2" and "/ 3". So is a text of a report's own that holds the total: an
// element that `preencheNoFim` is laid out then too, after `depoisPaginar` has filled it in.
class Relatorio {
public:
    Relatorio();
    ~Relatorio();
    Relatorio(const Relatorio&) = delete;
    Relatorio& operator=(const Relatorio&) = delete;

    void defineTamanho(const QPageSize& tamanho, QPageLayout::Orientation orientacao = QPageLayout::Portrait);
    // Left, top, right, bottom in millimetres (12.7 on every side by default).
    void defineMargens(const QMarginsF& margensMm) { margens_ = margensMm; }
    // Font of the bands created after this call (Arial 8 by default).
    void defineFontePadrao(const QFont& fonte) { fontePadrao_ = fonte; }
    void defineCabecalhoNaPrimeiraPagina(bool imprime) { cabecalhoNaPrimeira_ = imprime; }
    void defineRodapeNaUltimaPagina(bool imprime) { rodapeNaUltima_ = imprime; }
    // Whether a report whose main level has no rows still prints its page (headers, summary,
    // footer) or produces no page at all. It prints by default.
    void defineImprimeSeVazio(bool imprime) { imprimeSeVazio_ = imprime; }
    // Runs at the start of every `gera`: the place to zero running totals.
    void antesGerar(std::function<void()> callback) { antesGerar_ = std::move(callback); }
    // Runs once the pages are counted, before the texts filled in at the end (Elemento::preencheNoFim)
    // are laid out: the place to put the number of pages into a label.
    void depoisPaginar(std::function<void(int paginas)> callback) { depoisPaginar_ = std::move(callback); }
    void executaDepoisPaginar(int paginas) const {
        if (depoisPaginar_)
            depoisPaginar_(paginas);
    }

    // Each creates its band on the first call and returns it afterwards.
    Banda& cabecalhoPagina(double altura);
    Banda& rodapePagina(double altura);
    Banda& sumario(double altura);
    // The main level of rows, created on the first call (later calls return it).
    NivelDetalhe& detalhe(OrigemDados& origem);

    // Lays the report out into pages: restarts the data, runs the callbacks once per band printed.
    DocumentoRelatorio gera();

    QSizeF tamanhoPaginaMm() const;
    const QMarginsF& margens() const { return margens_; }
    // Width between the left and right margins: where the bands' elements are placed.
    double larguraUtil() const;
    Banda* bandaCabecalhoPagina() const { return cabecalhoPagina_.get(); }
    Banda* bandaRodapePagina() const { return rodapePagina_.get(); }
    Banda* bandaSumario() const { return sumario_.get(); }
    NivelDetalhe* nivelPrincipal() const { return principal_.get(); }
    bool cabecalhoNaPrimeiraPagina() const { return cabecalhoNaPrimeira_; }
    bool rodapeNaUltimaPagina() const { return rodapeNaUltima_; }
    bool imprimeSeVazio() const { return imprimeSeVazio_; }
    const QPageSize& tamanho() const { return tamanho_; }
    QPageLayout::Orientation orientacao() const { return orientacao_; }

private:
    QPageSize tamanho_{QPageSize::A4};
    QPageLayout::Orientation orientacao_ = QPageLayout::Portrait;
    QMarginsF margens_{12.7, 12.7, 12.7, 12.7};
    QFont fontePadrao_;
    bool cabecalhoNaPrimeira_ = true;
    bool rodapeNaUltima_ = true;
    bool imprimeSeVazio_ = true;
    std::function<void()> antesGerar_;
    std::function<void(int)> depoisPaginar_;
    std::unique_ptr<Banda> cabecalhoPagina_;
    std::unique_ptr<Banda> rodapePagina_;
    std::unique_ptr<Banda> sumario_;
    std::unique_ptr<NivelDetalhe> principal_;
    // Kept from one `gera` to the next: a text measures the same in every pass, so laying the
    // report out again (the page-count pass and the one with the total) measures no text twice.
    std::unique_ptr<MedidorTexto> medidor_;
};
