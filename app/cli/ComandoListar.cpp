#include "app/cli/ComandoListar.h"

#include "app/cli/BancoCli.h"
#include "app/cli/DocumentoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/PrompterCli.h"
#include "app/cli/PropostaCli.h"
#include "app/cli/RespostasCli.h"
#include "data/CarregaProposta.h"
#include "data/ConexaoBanco.h"
#include "services/ModeloProposta.h"

void ComandoListar::declara(OpcoesComando&) {}

int ComandoListar::executa(ContextoCli& ctx) {
    if (!ctx.opcoes.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("O comando listar não recebe argumentos: %1")
                              .arg(ctx.opcoes.posicionais().front()));
    PrompterCli prompter(ctx.out, ctx.err, RespostasCli());
    AbreBancoCli(ctx, prompter);
    const std::vector<CabecalhoProposta> propostas = ListaPropostas(BancoOfertix());
    if (propostas.empty()) {
        ctx.out << "Nenhuma proposta importada.\n";
        return kSucesso;
    }
    ctx.out << "Ano/Processo\tMunicípio\tEntidade\tFornecedor\tTipo\tExportada\tTotal\n";
    ModeloProposta modelo(BancoOfertix());
    for (const CabecalhoProposta& c : propostas) {
        modelo.abre(c.chave);
        const QString fornecedor =
            modelo.proposta().fornecedor ? modelo.proposta().fornecedor->nome : QString();
        ctx.out << ProcessoCli(c) << '\t' << c.chave.municipio << '\t' << c.chave.redGestora << ' '
                << c.desGestora << '\t' << DocumentoFormatado(c.chave.cpfCnpj) << ' ' << fornecedor << '\t'
                << c.tipoLic << '\t' << (c.exportado == QLatin1String("S") ? "S" : "N") << '\t'
                << TotalCli(modelo.total().paraDouble()) << "\n";
    }
    return kSucesso;
}
