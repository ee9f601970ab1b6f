#include "interchange/ItemArquivo.h"

#include "interchange/CamposElemento.h"

void ItemArquivo::leProduto(const CamposElemento& c) {
    seq = c.inteiroEstrito("Seq");
    codigoProd = c.inteiroEstrito("CodigoProd");
    descProd = c.texto("DescProd", 250);
    descProdDet = c.texto("DescProdDet");
    unidadeMedida = c.texto("UnidadeMedida", 50);
    siglaUnidMedida = c.texto("SiglaUnidMedida", 7);
}
