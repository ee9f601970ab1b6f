#pragma once

#include "reports/motor/DocumentoRelatorio.h"
#include "reports/motor/MedidorTexto.h"

#include <vector>

class Banda;
class NivelDetalhe;
class Relatorio;

// Lays a report out into its pages, once (see Relatorio for the rules it follows). Used through
// Relatorio::gera.
class Paginador {
public:
    // `medidor` may come from an earlier layout of the same report, with the measures it took.
    Paginador(Relatorio& relatorio, MedidorTexto& medidor);
    DocumentoRelatorio executa();

private:
    // Runs the band's callback and lays its elements out into `saida` (cleared first), positions
    // relative to the band's top; returns false when the band does not print this time.
    bool mede(Banda& banda, std::vector<OperacaoDesenho>& saida, double& altura);
    void mede(Elemento& elemento, std::vector<OperacaoDesenho>& saida, double& crescimento);
    // Lays a text out in `celula` (AjustaTexto's rules) as steps appended to `saida`; returns how
    // much taller than the cell it needs to be (zero or less when it fits).
    double escreve(const QString& texto, int fonte, const QRectF& celula, Alinhamento alinhamento,
                   bool quebraLinhas, bool cresce, std::vector<OperacaoDesenho>& saida);
    // Lays a band and its children out one under another into `saida`; returns their height.
    double medeCadeia(Banda* banda, std::vector<OperacaoDesenho>& saida);
    // Moves the steps onto the current page, `deslocamento` millimetres down.
    void coloca(std::vector<OperacaoDesenho>& operacoes, double deslocamento);
    // Prints a body band and its children, kept together on one page; with `comOSeguinte` they wait
    // to be placed with the chain printed next. `detalhe` marks them as a detail line.
    void imprimeCadeia(Banda* banda, bool detalhe = false, bool comOSeguinte = false);
    // Places the chains gathered so far under what the page holds, or on the next page when they do
    // not fit there (or the first asks for a new page).
    void colocaBloco();
    // Places the steps from where the page is: split between lines of text over as many pages as
    // they need when they do not fit.
    void colocaDividindo(std::vector<OperacaoDesenho>& bloco, double altura);
    void percorre(NivelDetalhe& nivel);
    void percorreLinhas(NivelDetalhe& nivel, bool haLinha);
    void imprimeSumario();
    void iniciaPagina();
    void fechaPagina(bool ultima);
    void quebraPagina();
    // Writes the page numbers and the page count into the pages, once all are laid out.
    void numeraPaginas();
    std::vector<OperacaoDesenho>& operacoesPagina() { return documento_.paginas.back().operacoes; }

    Relatorio& relatorio_;
    MedidorTexto& medidor_;
    DocumentoRelatorio documento_;
    // Chains of body bands that go on the page together, laid out one under another.
    struct Bloco {
        std::vector<OperacaoDesenho> operacoes;
        double altura = 0;
        bool vazio = true;
        bool novaPagina = false;
        // It holds a detail line (and the headings before it): what the summary keeps with.
        bool temDetalhe = false;
    };

    // The chains waiting to be placed, the band being measured, the page header or footer, and the
    // band medeCadeia is measuring: apart, since a page break comes in the middle of a chain.
    Bloco bloco_;
    std::vector<OperacaoDesenho> medidaBanda_;
    std::vector<OperacaoDesenho> medidaPagina_;
    std::vector<OperacaoDesenho> medidaCadeia_;
    std::vector<LinhaMedida> linhas_;
    std::vector<size_t> linhasVerticais_;
    double alturaPagina_ = 0;
    double esquerda_ = 0;
    double larguraUtil_ = 0;
    double alturaRodape_ = 0;
    double y_ = 0;
    double limite_ = 0;
    bool temCorpo_ = false;
    size_t inicioCorpo_ = 0;
    // Where the last detail band placed on this page begins, for keeping the summary with it.
    size_t inicioUltimoDetalhe_ = 0;
    double yUltimoDetalhe_ = 0;
    bool haUltimoDetalhe_ = false;
};
