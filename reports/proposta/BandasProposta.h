#pragma once

#include "data/PropostaArmazenada.h"
#include "reports/motor/Relatorio.h"

#include <functional>

// The bands the item report and the lot report print alike. Positions are millimetres from the
// left margin; texts are Arial 8 pt unless said otherwise.

// A column of an item line: its heading and where both the heading and the values print.
struct ColunaRelatorio {
    QString titulo;
    double x;
    double largura;
    Alinhamento alinhamento;
};

// The page header (29.9 mm, rules above and below): the title, the date and time of the
// generation, the process, the entity (from `xEntidade`, `larguraEntidade` wide), the modality, the
// judgement and the object, which grows to fit.
Banda& MontaCabecalho(Relatorio& relatorio, const CabecalhoProposta& cabecalho, double xEntidade,
                      double larguraEntidade);

// The supplier's three lines from the top of `banda`: document and name, kind, address,
// district, city and telephone.
void MontaLinhasFornecedor(Banda& banda, const Fornecedor& fornecedor);

// Column headings in `fonte` at `y`; returns each heading, in the order of `colunas`.
std::vector<Elemento*> MontaTitulosColunas(Banda& banda, const std::vector<ColunaRelatorio>& colunas,
                                           double y, const QFont& fonte);

// The signature block (42.9 mm) as a child of `pai`: a 72.5 mm line at 111.7, `yLinha` below the
// block's top, with the supplier's name and document centred under it. They print only when the
// supplier asks for the signature; the block keeps its height either way.
Banda& MontaAssinatura(Banda& pai, const Fornecedor& fornecedor, double yLinha);

// The page footer (5.3 mm, rule on top): the version on the left, "Página: " and the page number
// ending at `fimNumero`, and the page-total label ending at the right margin, which is returned.
Elemento& MontaRodape(Relatorio& relatorio, const CabecalhoProposta& cabecalho, double fimNumero);

// The two lines that may follow an item line, as its children (7 pt): the GGREM code and the
// detailed description (a memo `larguraMemo` wide from `xMemo` that grows). Each prints only when
// `imprimeDetalhe` is set and its value is not blank.
void MontaDetalheProduto(Banda& linhaItem, const bool& imprimeDetalhe,
                         std::function<const ItemArmazenado&()> itemAtual, double xMemo, double larguraMemo);

// The right edge of the printable width of the reports' layout.
constexpr double kLarguraImpressa = 184.7;
