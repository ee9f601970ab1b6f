#include "app/cli/ComandoImprimir.h"

#include "app/cli/BancoCli.h"
#include "app/cli/OpcoesCli.h"
#include "app/cli/PrompterCli.h"
#include "core/DocumentoFiscal.h"
#include "data/ConexaoBanco.h"
#include "reports/CriaRelatorioProposta.h"
#include "reports/motor/DesenhaRelatorio.h"
#include "services/ImprimeProposta.h"

namespace {

const QStringList kOpcoesProposta = {QStringLiteral("--ano"), QStringLiteral("--processo"),
                                     QStringLiteral("--municipio"), QStringLiteral("--entidade"),
                                     QStringLiteral("--documento")};

QString obrigatoria(const OpcoesCli& op, const QString& opcao) {
    const std::optional<QString> v = op.valor(opcao);
    if (!v || v->trimmed().isEmpty())
        throw UsoInvalido(QStringLiteral("Informe %1.").arg(opcao));
    return v->trimmed();
}

int inteiro(const OpcoesCli& op, const QString& opcao) {
    bool ok = false;
    const int v = obrigatoria(op, opcao).toInt(&ok);
    if (!ok)
        throw UsoInvalido(QStringLiteral("%1 precisa de um número inteiro.").arg(opcao));
    return v;
}

} // namespace

int ComandoImprimir::executa(ContextoCli& ctx) {
    PrompterCli prompter(ctx.out, ctx.err, PrompterCli::tiraResposta(ctx.args));
    const OpcoesCli op(ctx.args, kOpcoesProposta + QStringList{QStringLiteral("--pdf")},
                       {QStringLiteral("--sem-detalhe"), QStringLiteral("--sem-cota-principal")});
    if (!op.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1").arg(op.posicionais().front()));
    ChaveProposta chave;
    chave.ano = inteiro(op, QStringLiteral("--ano"));
    chave.processo = obrigatoria(op, QStringLiteral("--processo"));
    chave.municipio = obrigatoria(op, QStringLiteral("--municipio"));
    chave.redGestora = inteiro(op, QStringLiteral("--entidade"));
    // The document as typed, punctuation or not; it is stored without.
    chave.cpfCnpj = RemovePontuacao(obrigatoria(op, QStringLiteral("--documento")));
    const QString arquivo = obrigatoria(op, QStringLiteral("--pdf"));

    AbreBancoCli(ctx, prompter);
    const PropostaImpressa proposta = VerificaImpressao(BancoOfertix(), chave);
    auto relatorio = CriaRelatorioProposta(BancoOfertix(), proposta.chave, proposta.porItem,
                                           !op.tem(QStringLiteral("--sem-detalhe")),
                                           !op.tem(QStringLiteral("--sem-cota-principal")));
    const int paginas = PreparaComTotalPaginas(*relatorio);
    if (paginas == 0) {
        ctx.err << "A proposta não tem páginas a imprimir (processo sem lotes).\n";
        return kFalha;
    }
    GravaPdf(relatorio->paginas(), arquivo, relatorio->metadados());
    ctx.out << arquivo << ": " << paginas << (paginas == 1 ? " página\n" : " páginas\n");
    return kSucesso;
}
