#include "core/ValidaTipoFornecedor.h"

#include "core/Erro.h"

void ValidaTipoFornecedor(const QString& tipoFornecedor, const QString& letraCota) {
    if (tipoFornecedor.trimmed().isEmpty())
        GeraErro(QStringLiteral("Não é permitido digitar proposta sem especificar o Tipo de Fornecedor."));
    if (tipoFornecedor == QLatin1String("Outros") &&
        (letraCota == QLatin1String("E") || letraCota == QLatin1String("R")))
        GeraErro(
            QStringLiteral("Não é permitido digitar proposta de Fornecedores do tipo Outros em itens com "
                           "Cotas Reservadas ou Exclusivas para ME e EPP."));
}
