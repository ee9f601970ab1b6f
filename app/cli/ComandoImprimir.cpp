/*
 * Writes a proposal's printed report to a PDF. prepara refuses positional arguments, reads which
 * proposal is meant and requires a --pdf path. executaNoBanco loads the chosen proposal and builds
 * the report, with the detail and main-quota flags being the negation of the --sem- options. It
 * counts the pages, writes them with the report's metadata and prints the file name and page
 * total.
 */
#include "app/cli/ComandoImprimir.h"

#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/PropostaCli.h"
#include "core/Erro.h"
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

void ComandoImprimir::prepara(const ContextoCli& ctx) {
    const OpcoesComando& o = ctx.opcoes;
    if (!o.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1").arg(o.posicionais().front()));
    indicacao_ = LeIndicacaoProposta(o);
    // Trimming makes a path of only spaces count as missing.
    arquivo_ = o.valor(QStringLiteral("pdf")).value_or(QString()).trimmed();
    if (arquivo_.isEmpty())
        throw UsoInvalido(QStringLiteral("Informe o arquivo PDF com --pdf."));
}

int ComandoImprimir::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    const OpcoesComando& o = ctx.opcoes;
    const PropostaImpressa proposta = CarregaPropostaImpressa(db, EscolhePropostaCli(db, indicacao_));
    auto relatorio = CriaRelatorioProposta(proposta.proposta, !o.tem(QStringLiteral("sem-detalhe")),
                                           !o.tem(QStringLiteral("sem-cota-principal")));
    // The page total is computed before writing; a report with zero pages raises an error instead
    // of producing a file.
    const int paginas = PreparaComTotalPaginas(*relatorio);
    if (paginas == 0)
        GeraErro(QStringLiteral("O relatório não possui páginas."));
    GravaPdf(relatorio->paginas(), arquivo_, relatorio->metadados());
    // For example, "saida.pdf: 1 página" for one page, "saida.pdf: 3 páginas" otherwise.
    ctx.out << arquivo_ << ": " << paginas << (paginas == 1 ? " página\n" : " páginas\n");
    return kSucesso;
}
