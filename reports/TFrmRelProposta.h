#pragma once

#include "core/Dinheiro.h"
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
    // The report groups of the items, in their own numbering.
    enum GrupoCota { kItemExclusivo = 1, kCotaReservada = 2, kCotaPrincipal = 3, kItemGeral = 4 };

    // `usaCotaPrincipal`: the items of the main quota print as their own group; without it they
    // print among the general items.
    TFrmRelProposta(const QSqlDatabase& db, bool usaCotaPrincipal, const ChaveProposta& chave);

    // The group of an item by the percentage reserved for small enterprises, and its title.
    static GrupoCota TipoCotaCalculado(std::optional<double> cotaProduto, bool usaCotaPrincipal);
    static QString TipoCotaDescr(GrupoCota grupo);

    bool UsaCotaPrincipal() const { return UsaCotaPrincipal_; }
    bool layoutDesconto() const { return layoutDesconto_; }

private:
    // One printed row of qryProdutos: the item and its computed fields.
    struct LinhaProduto {
        size_t item;
        GrupoCota grupo;
        std::optional<Dinheiro> total; // empty when zero
        double refTotal = 0;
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
