#include "interchange/ItemArquivo.h"

#include "data/Esquema.h"
#include "interchange/CamposElemento.h"

int LarguraProduto(const char* coluna) {
    return Esquema::largura(QStringLiteral("LIC_PRODUTO"), coluna);
}

void ItemArquivo::leProduto(const CamposElemento& c) {
    seq = c.inteiroEstrito("Seq");
    codigoProd = c.inteiroEstrito("CodigoProd");
    descProd = c.texto("DescProd", LarguraProduto("DESC_PRODUTO"));
    descProdDet = c.texto("DescProdDet");
    unidadeMedida = c.texto("UnidadeMedida", LarguraProduto("UND_DESC"));
    siglaUnidMedida = c.texto("SiglaUnidMedida", LarguraProduto("UND_SIGLA"));
}
