#pragma once

#include <QString>

// Whether a supplier of kind `tipoFornecedor` ("Outros", "ME", "EPP") may price an item of the
// quota kind `letraCota` ("E", "R", "G" or "O"); refuses through GeraErro. Both comparisons are
// exact: "outros" is not "Outros".
void ValidaTipoFornecedor(const QString& tipoFornecedor, const QString& letraCota);
