/*
 * Binds the LIC_PRODUTO columns that both imports fill alike. The constructor resolves each named
 * parameter of the insert statement once. liga is then called per item and binds the values to
 * those indices. chaves_ lives as long as the object, so duplicate detection covers every item
 * bound through one instance.
 */
#include "services/ColunasProduto.h"

#include "core/Erro.h"

ColunasProduto::ColunasProduto(const ComandoSqlite& insere)
    : nroLote_(insere.parametro(":NRO_LOTE")), seq_(insere.parametro(":SEQ")),
      codProduto_(insere.parametro(":COD_PRODUTO")), descProduto_(insere.parametro(":DESC_PRODUTO")),
      detProduto_(insere.parametro(":DET_PRODUTO")), undDesc_(insere.parametro(":UND_DESC")),
      undSigla_(insere.parametro(":UND_SIGLA")) {}

void ColunasProduto::liga(ComandoSqlite& insere, const ItemArquivo& item, int nroLote,
                          const QString& subItem) {
    const QString seq = item.seq ? QString::number(*item.seq) : QString();
    const QString codigo = item.codigoProd ? QString::number(*item.codigoProd) : QString();
    // A missing Seq or product becomes an empty segment: Seq 3 with no product and sub-item "A"
    // gives "3||A". The '|' separators keep Seq "1" with product "23" apart from Seq "12" with
    // product "3".
    const QString chave = seq + '|' + codigo + '|' + subItem;
    if (chaves_.contains(chave))
        GeraErro(
            QStringLiteral("Violação de chave: o item %1 (produto %2) aparece mais de uma vez no arquivo.")
                .arg(seq, codigo));
    chaves_.insert(chave);
    insere.ligaInteiro(nroLote_, nroLote);
    insere.ligaInteiro(seq_, item.seq);
    insere.ligaInteiro(codProduto_, item.codigoProd);
    insere.ligaCampo(descProduto_, item.descProd);
    insere.ligaCampo(detProduto_, item.descProdDet);
    insere.ligaCampo(undDesc_, item.unidadeMedida);
    insere.ligaCampo(undSigla_, item.siglaUnidMedida);
}
