#include "app/cli/ComandoMarca.h"

#include "app/cli/BancoCli.h"
#include "app/cli/OpcoesCli.h"
#include "app/cli/PrompterCli.h"
#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "services/CadastroMarca.h"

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
    const auto resultado = [&prompter](const std::optional<RecusaMarca>& recusa) {
        if (recusa)
            recusa->mostra(prompter);
        return recusa ? kFalha : kSucesso;
    };
    if (acao == "adicionar")
        return resultado(cadastro.inclui(marca));
    if (!cadastro.lista().contains(marca))
        GeraErro(QString::fromUtf8("Marca não encontrada: %1").arg(marca));
    return resultado(cadastro.exclui(marca, prompter));
}
