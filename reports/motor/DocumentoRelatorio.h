#pragma once

#include "reports/motor/Elemento.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <vector>

// One positioned drawing step of a laid-out page. All positions are millimetres from the paper's
// top-left corner.
//   Texto:        one line of text; (x, y) is the start of its baseline.
//   Linha:        a rule from (x, y) to (x + largura, y + altura), `espessura` points thick.
//   NumeroPagina / TotalPaginas: only while the pages are laid out: `texto` (a prefix) waiting for
//                 the page's number / the number of pages, in the cell (x, y, largura, altura).
//   TextoNoFim:   only while the pages are laid out: the text of `elemento`, read once the pages are
//                 counted (Elemento::preencheNoFim), in the same kind of cell.
// The layout writes the last three out as Texto steps once it has counted the pages, so a finished
// document holds only texts and rules.
struct OperacaoDesenho {
    enum class Tipo : quint8 { Texto, Linha, NumeroPagina, TotalPaginas, TextoNoFim };

    Tipo tipo = Tipo::Texto;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    int fonte = 0; // index into DocumentoRelatorio::fontes
    double x = 0;
    double y = 0;
    double largura = 0;
    double altura = 0;
    double espessura = 0;
    QString texto;
    const Elemento* elemento = nullptr;
};

struct PaginaRelatorio {
    std::vector<OperacaoDesenho> operacoes;
};

// A report laid out once: its pages as lists of drawing steps. Every output (PDF file, printer,
// preview) draws this same list, so they all have the same pages. A plain value: it can be kept
// while a preview is open and printed again later.
struct DocumentoRelatorio {
    QPageSize tamanho = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    std::vector<QFont> fontes;
    std::vector<PaginaRelatorio> paginas;

    int quantidadePaginas() const { return static_cast<int>(paginas.size()); }
    // Paper size in millimetres, in the document's orientation.
    QSizeF tamanhoMm() const;
};
