/*
 * Finds heights at which a block of drawing steps can be cut, so that a band taller than a page is
 * split without slicing a line of text. A text occupies the span from its top (baseline minus
 * ascent) to its base (top plus line height), using MedidorTexto's metrics; other steps occupy y
 * to y + altura. foraDasLinhas pushes a candidate cut off every text span it crosses. corteAte and
 * corteDepoisDaPrimeiraLinha pick the candidate and the direction, and copiaParte copies the steps
 * between two cuts onto a page, trimming vertical rules to the part.
 */
#include "reports/motor/DivisaoBloco.h"

#include <algorithm>

namespace {

// Tolerance in millimetres: a cut within rounding of a line's top or bottom counts as outside the
// line.
constexpr double kFolga = 1e-6;

bool ehTraco(const OperacaoDesenho& operacao) {
    return operacao.tipo == OperacaoDesenho::Tipo::Linha;
}

} // namespace

DivisaoBloco::DivisaoBloco(const std::vector<OperacaoDesenho>& bloco, const MedidorTexto& medidor)
    : bloco_(bloco), medidor_(medidor) {}

double DivisaoBloco::corteAte(double limite) const {
    return foraDasLinhas(limite, true);
}

// Takes the nearest text bottom below inicio: with lines ending at 5 and 10 mm and inicio 0, the
// cut is 5, then moved down past any line still crossing it.
double DivisaoBloco::corteDepoisDaPrimeiraLinha(double inicio, double altura) const {
    double corte = altura;
    for (const OperacaoDesenho& operacao : bloco_) {
        if (!ehTraco(operacao) && base(operacao) > inicio + kFolga)
            corte = std::min(corte, base(operacao));
    }
    return foraDasLinhas(corte, false);
}

// The smallest text top; 0 when the block has no text, or when a text starts above the block's
// top.
double DivisaoBloco::respiro() const {
    double respiro = 0;
    bool haTexto = false;
    for (const OperacaoDesenho& operacao : bloco_) {
        if (!ehTraco(operacao)) {
            respiro = haTexto ? std::min(respiro, topo(operacao)) : topo(operacao);
            haTexto = true;
        }
    }
    return std::max(respiro, 0.0);
}

void DivisaoBloco::copiaParte(double de, double ate, double deslocamento,
                              std::vector<OperacaoDesenho>& pagina) const {
    for (const OperacaoDesenho& operacao : bloco_) {
        // Vertical rules (altura > 0) are clipped to the part, so a rule spanning a cut draws one
        // piece on each page.
        if (ehTraco(operacao) && operacao.altura > 0) {
            const double inicio = std::max(operacao.y, de);
            const double fim = std::min(operacao.y + operacao.altura, ate);
            if (fim - inicio <= kFolga)
                continue;
            OperacaoDesenho parte = operacao;
            parte.y = inicio + deslocamento;
            parte.altura = fim - inicio;
            pagina.push_back(std::move(parte));
            continue;
        }
        const double ponto = ehTraco(operacao) ? operacao.y : topo(operacao);
        // Other steps go whole to the part holding their top (texts) or their y; a step exactly at
        // ate belongs to the next part, so a rule on a cut goes with what follows.
        if (ponto < de - kFolga || ponto >= ate - kFolga)
            continue;
        pagina.push_back(operacao);
        pagina.back().y += deslocamento;
    }
}

double DivisaoBloco::foraDasLinhas(double corte, bool paraCima) const {
    // Repeats because moving off one line can land inside another overlapping line; each move goes
    // strictly one way to a line's edge, so the loop ends.
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (const OperacaoDesenho& operacao : bloco_) {
            if (!ehTraco(operacao) && topo(operacao) < corte - kFolga && base(operacao) > corte + kFolga) {
                corte = paraCima ? topo(operacao) : base(operacao);
                mudou = true;
            }
        }
    }
    return corte;
}

double DivisaoBloco::topo(const OperacaoDesenho& operacao) const {
    return operacao.tipo == OperacaoDesenho::Tipo::Texto ? operacao.y - medidor_.ascendente(operacao.fonte)
                                                         : operacao.y;
}

double DivisaoBloco::base(const OperacaoDesenho& operacao) const {
    return operacao.tipo == OperacaoDesenho::Tipo::Texto
               ? topo(operacao) + medidor_.alturaLinha(operacao.fonte)
               : operacao.y + operacao.altura;
}
