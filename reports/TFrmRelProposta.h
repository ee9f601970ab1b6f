#pragma once

#include "core/Dinheiro.h"
#include "regras/CalculosProposta.h"
#include "reports/proposta/OrigemIndices.h"
#include "reports/proposta/RelatorioProposta.h"
#include "reports/proposta/TextosRelatorio.h"

#include <optional>
#include <vector>

// The written proposal of a process judged per item: one line per item with its brands,
// quantity, unit value and total, the optional GGREM code and detailed description, the items
// grouped by quota kind with subtotals when the process gives small enterprises differential
// treatment, the proposal total and the supplier's signature.
//
// Two layouts: the standard one, and the discount layout (reference value, reference total and
// discount columns) when the process is judged by the largest discount or sends reference values.
class TFrmRelProposta : public RelatorioProposta {
public:
    // `usaCotaPrincipal`: the items of the main quota print as their own group; without it they
    // print among the general items.
    TFrmRelProposta(const PropostaArmazenada& proposta, bool usaCotaPrincipal);

    // The group an item prints in: its quota kind by the percentage reserved for small
    // enterprises, the main quota taken as general without `usaCotaPrincipal`.
    static CodigoTipoCota TipoCotaCalculado(std::optional<double> cotaProduto, bool usaCotaPrincipal);

    bool UsaCotaPrincipal() const { return UsaCotaPrincipal_; }
    bool layoutDesconto() const { return layoutDesconto_; }

private:
    // One printed row of qryProdutos: the item and its computed fields.
    struct LinhaProduto {
        size_t item;
        CodigoTipoCota grupo;
        ValoresItem valores;
    };

    void FormCreate();
    void ordenaProdutos();
    void montaCabecalho();
    void montaLinhaItem();
    void montaGrupo();
    void montaSumario();

    const LinhaProduto& linha() const { return linhas_[qryProdutos_.atual()]; }
    const ItemArmazenado& item() const { return proposta().itens[linha().item]; }

    bool UsaCotaPrincipal_;
    bool layoutDesconto_ = false;
    MarcasPorItem marcas_;
    std::vector<LinhaProduto> linhas_;
    std::vector<size_t> ordem_;
    OrigemIndices qryProdutos_;
    Dinheiro TotalCota;
    Dinheiro totalProposta_;
};
