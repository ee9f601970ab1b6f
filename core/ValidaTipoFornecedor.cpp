/*
 * Checks a supplier kind against an item's quota letter and raises through GeraErro on refusal. An
 * empty or all-blank kind is refused, since all_of is true on an empty text; then "Outros" is
 * refused on an "E" or "R" item.
 */
#include "core/ValidaTipoFornecedor.h"

#include "core/Erro.h"

#include <algorithm>

void ValidaTipoFornecedor(const QString& tipoFornecedor, const QString& letraCota) {
    // Only blanks and control characters are trimmed, as the platform's Trim does.
    if (std::all_of(tipoFornecedor.begin(), tipoFornecedor.end(), [](QChar c) { return c.unicode() <= ' '; }))
        GeraErro(QStringLiteral("Não é permitido digitar proposta sem especificar o Tipo de Fornecedor."));
    if (tipoFornecedor == QLatin1String("Outros") &&
        (letraCota == QLatin1String("E") || letraCota == QLatin1String("R")))
        GeraErro(
            QStringLiteral("Não é permitido digitar proposta de Fornecedores do tipo Outros em itens com "
                           "Cotas Reservadas ou Exclusivas para ME e EPP."));
}
