/*
 * Holds the item-reading helpers that both file readers use. LeProduto fills the fields every item
 * carries, cutting its text to the LIC_PRODUTO column widths. LotesArquivo turns lot elements into
 * LOTE rows lazily, adding the open lot to the shared vector only when its first item asks for its
 * number.
 */
#include "interchange/ItemArquivo.h"

#include "data/Esquema.h"
#include "interchange/CamposElemento.h"

#include <algorithm>

int LarguraProduto(const char* coluna) {
    return Esquema::largura(QStringLiteral("LIC_PRODUTO"), coluna);
}

void LeProduto(const CamposElemento& c, ItemArmazenado& item) {
    item.seq = c.inteiroEstrito("Seq").value_or(0);
    item.codProduto = c.inteiroEstrito("CodigoProd").value_or(0);
    item.descProduto = c.texto("DescProd", LarguraProduto("DESC_PRODUTO"));
    item.detProduto = c.texto("DescProdDet");
    item.undDesc = c.texto("UnidadeMedida", LarguraProduto("UND_DESC"));
    item.undSigla = c.texto("SiglaUnidMedida", LarguraProduto("UND_SIGLA"));
}

LotesArquivo::LotesArquivo(std::vector<LoteArmazenado>& lotes, bool comDescricao)
    : lotes_(lotes), comDescricao_(comDescricao) {}

void LotesArquivo::abre(const LoteArmazenado& lote) {
    aberto_ = lote;
    comItens_ = false;
}

// The search runs once per opened lot. With comDescricao, lot 1 'A' followed by lot 1 'a' makes
// one row, while lot 1 'B' adds another; the items of all three still get number 1.
int LotesArquivo::numeroDoItem() {
    if (!comItens_) {
        comItens_ = true;
        const auto mesmo = [&](const LoteArmazenado& l) {
            return l.nroLote == aberto_.nroLote &&
                   (!comDescricao_ || l.descLote.toUpper() == aberto_.descLote.toUpper());
        };
        if (std::none_of(lotes_.begin(), lotes_.end(), mesmo))
            lotes_.push_back(aberto_);
    }
    return aberto_.nroLote;
}
