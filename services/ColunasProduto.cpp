#include "services/ColunasProduto.h"

ColunasProduto::ColunasProduto(const ComandoSqlite& insere)
    : nroLote_(insere.parametro(":NRO_LOTE")), seq_(insere.parametro(":SEQ")),
      codProduto_(insere.parametro(":COD_PRODUTO")), descProduto_(insere.parametro(":DESC_PRODUTO")),
      detProduto_(insere.parametro(":DET_PRODUTO")), undDesc_(insere.parametro(":UND_DESC")),
      undSigla_(insere.parametro(":UND_SIGLA")) {}

void ColunasProduto::liga(ComandoSqlite& insere, const ItemArquivo& item, int nroLote) const {
    insere.ligaInteiro(nroLote_, nroLote);
    insere.ligaInteiro(seq_, item.seq);
    insere.ligaInteiro(codProduto_, item.codigoProd);
    insere.ligaCampo(descProduto_, item.descProd);
    insere.ligaCampo(detProduto_, item.descProdDet);
    insere.ligaCampo(undDesc_, item.unidadeMedida);
    insere.ligaCampo(undSigla_, item.siglaUnidMedida);
}
