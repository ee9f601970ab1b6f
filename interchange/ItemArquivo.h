#pragma once

#include <QString>
#include <optional>

class CamposElemento;

// The width of a LIC_PRODUTO text column, which an item's field is cut to.
int LarguraProduto(const char* coluna);

// What every item of a process or proposal file carries, read alike in both.
struct ItemArquivo {
    int lote = -1; // index into the file's lots; -1 in an item process
    std::optional<int> seq;
    std::optional<int> codigoProd;
    QString descProd;
    QString descProdDet;
    QString unidadeMedida;
    QString siglaUnidMedida;

    // Seq to SiglaUnidMedida.
    void leProduto(const CamposElemento& c);
};
