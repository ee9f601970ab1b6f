#include "app/cli/ComandoImprimir.h"

#include "app/cli/BancoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/PrompterCli.h"
#include "app/cli/PropostaCli.h"
#include "app/cli/RespostasCli.h"
#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "reports/CriaRelatorioProposta.h"
#include "reports/motor/DesenhaRelatorio.h"
#include "services/ImprimeProposta.h"

void ComandoImprimir::declara(OpcoesComando& o) {
    DeclaraChaveProposta(o);
    o.opcao(QStringLiteral("pdf"), QStringLiteral("arquivo PDF a gravar (substituído só quando completo)"),
            QStringLiteral("ARQUIVO"));
    o.opcao(QStringLiteral("sem-detalhe"),
            QStringLiteral("não imprime o código GGREM nem o detalhamento de cada produto"));
    o.opcao(QStringLiteral("sem-cota-principal"),
            QStringLiteral("imprime os itens da cota principal entre os itens gerais (relatório por item)"));
}

int ComandoImprimir::executa(ContextoCli& ctx) {
    const OpcoesComando& o = ctx.opcoes;
    if (!o.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1").arg(o.posicionais().front()));
    const IndicacaoProposta indicacao = LeIndicacaoProposta(o);
    const QString arquivo = o.valor(QStringLiteral("pdf")).value_or(QString()).trimmed();
    if (arquivo.isEmpty())
        throw UsoInvalido(QStringLiteral("Informe o arquivo PDF com --pdf."));

    RespostasCli respostas;
    PrompterCli prompter(ctx.out, ctx.err, respostas);
    AbreBancoCli(ctx, prompter);
    const PropostaImpressa proposta =
        CarregaPropostaImpressa(BancoOfertix(), EscolhePropostaCli(BancoOfertix(), indicacao));
    auto relatorio = CriaRelatorioProposta(proposta.proposta, !o.tem(QStringLiteral("sem-detalhe")),
                                           !o.tem(QStringLiteral("sem-cota-principal")));
    const int paginas = PreparaComTotalPaginas(*relatorio);
    if (paginas == 0)
        GeraErro(QStringLiteral("O relatório não possui páginas."));
    GravaPdf(relatorio->paginas(), arquivo, relatorio->metadados());
    ctx.out << arquivo << ": " << paginas << (paginas == 1 ? " página\n" : " páginas\n");
    return kSucesso;
}
