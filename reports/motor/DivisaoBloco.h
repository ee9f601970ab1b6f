#pragma once

#include "reports/motor/DocumentoRelatorio.h"
#include "reports/motor/MedidorTexto.h"

#include <vector>

// Where a block of laid-out steps (a band and its children, one under another, positions relative
// to the block's top) can be cut when it must go on over another page: never through a line of
// text. Vertical rules are cut with the block; a horizontal rule on a cut goes with what follows it.
class DivisaoBloco {
public:
    // Both must outlive the object.
    DivisaoBloco(const std::vector<OperacaoDesenho>& bloco, const MedidorTexto& medidor);

    // The lowest cut at or above `limite`.
    double corteAte(double limite) const;
    // The highest cut below `inicio` that takes at least one line of text (or `altura`, the block's
    // height, when no text is left): what a part takes when not one line fits its page.
    double corteDepoisDaPrimeiraLinha(double inicio, double altura) const;
    // The room the block leaves above its first line of text.
    double respiro() const;
    // Appends to `pagina` the steps between the cuts `de` and `ate` (either may be infinite: from
    // the start, to the end), `deslocamento` millimetres down.
    void copiaParte(double de, double ate, double deslocamento, std::vector<OperacaoDesenho>& pagina) const;

private:
    // `corte` moved off every line of text it goes through: up to the line's top, or down to its
    // bottom.
    double foraDasLinhas(double corte, bool paraCima) const;
    double topo(const OperacaoDesenho& operacao) const;
    double base(const OperacaoDesenho& operacao) const;

    const std::vector<OperacaoDesenho>& bloco_;
    const MedidorTexto& medidor_;
};
