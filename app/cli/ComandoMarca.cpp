#include "app/cli/ComandoMarca.h"

#include "app/cli/BancoCli.h"
#include "app/cli/OpcoesCli.h"
#include "app/cli/PrompterCli.h"
#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "services/CadastroMarca.h"

namespace {

// The width of COMMARCA.MAR_A_DES.
constexpr int kLarguraMarca = 40;

} // namespace

int ComandoMarca::executa(ContextoCli& ctx) {
    PrompterCli prompter(ctx.out, ctx.err, PrompterCli::tiraResposta(ctx.args));
    const OpcoesCli op(ctx.args, {}, {});
    const QStringList& p = op.posicionais();
    const QString acao = p.value(0);
    const bool comMarca = acao == "adicionar" || acao == "remover";
    if (!(comMarca && p.size() == 2) && !(acao == "listar" && p.size() == 1))
        throw UsoInvalido(QStringLiteral("Informe a ação: adicionar MARCA, listar ou remover MARCA."));

    AbreBancoCli(ctx, prompter);
    CadastroMarca cadastro(BancoOfertix());
    if (acao == "listar") {
        for (const QString& m : cadastro.lista())
            ctx.out << m << "\n";
        return kSucesso;
    }
    const QString marca = p[1].toUpper();
    if (acao == "adicionar") {
        if (marca.size() > kLarguraMarca)
            GeraErro(QString::fromUtf8("A marca aceita no máximo %1 caracteres.").arg(kLarguraMarca));
        return cadastro.inclui(marca, prompter) ? kSucesso : kFalha;
    }
    if (!cadastro.lista().contains(marca))
        GeraErro(QString::fromUtf8("Marca não encontrada: %1").arg(marca));
    return cadastro.exclui(marca, prompter) ? kSucesso : kFalha;
}
