#include "app/cli/PropostaCli.h"

#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "services/ExportaProposta.h"
#include "services/ModeloProposta.h"

void AbrePropostaCli(ModeloProposta& modelo, const ChaveProposta& chave) {
    if (!modelo.abre(chave))
        GeraErro(ExportaProposta::kPropostaAusente);
}

QString ProcessoCli(const CabecalhoProposta& cabecalho) {
    return QString::number(cabecalho.chave.ano) + u'/' + cabecalho.chave.processo;
}

QString ValorCli(double valor) {
    return FormataNumero(valor, QStringLiteral("###,###,##0.0000"));
}

QString TotalCli(double valor) {
    return FormataNumero(valor, QStringLiteral("###,##0.00"));
}
