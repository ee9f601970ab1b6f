#include "app/cli/ComandoImportar.h"

#include "app/cli/BancoCli.h"
#include "app/cli/OpcoesCli.h"
#include "app/cli/ProgressoCli.h"
#include "app/cli/PrompterCli.h"
#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "services/ImportaProcesso.h"

namespace {

// The brand question has flags of its own; every other question goes to --sim / --nao.
class PrompterImportacao : public PrompterCli {
public:
    PrompterImportacao(QTextStream& out, QTextStream& err, std::optional<bool> resposta,
                       std::optional<bool> marcas)
        : PrompterCli(out, err, resposta), out_(out), marcas_(marcas) {}

    bool askYesNo(const QString& texto) override {
        if (texto != ImportaProcesso::kPerguntaMarcas)
            return PrompterCli::askYesNo(texto);
        if (!marcas_)
            GeraErro(QStringLiteral("A pergunta \"%1\" precisa de resposta: repita o comando com --marcas ou "
                                    "--sem-marcas")
                         .arg(texto));
        out_ << texto << " " << (*marcas_ ? "Sim" : "Não") << "\n";
        out_.flush();
        return *marcas_;
    }

private:
    QTextStream& out_;
    std::optional<bool> marcas_;
};

} // namespace

int ComandoImportar::executa(ContextoCli& ctx) {
    const std::optional<bool> resposta = PrompterCli::tiraResposta(ctx.args);
    const OpcoesCli op(ctx.args, {"--fornecedor"}, {"--marcas", "--sem-marcas"});
    if (op.posicionais().size() != 1)
        throw UsoInvalido(QStringLiteral("Informe o arquivo XML do processo."));
    if (op.tem("--marcas") && op.tem("--sem-marcas"))
        throw UsoInvalido(QStringLiteral("Use --marcas ou --sem-marcas, não os dois."));
    std::optional<bool> marcas;
    if (op.algum({"--marcas", "--sem-marcas"}))
        marcas = op.tem("--marcas");

    PrompterImportacao prompter(ctx.out, ctx.err, resposta, marcas);
    AbreBancoCli(ctx, prompter);
    ProgressoImportacao progresso(ObservadorProgressoCli(ctx.out));
    ImportaProcesso(BancoOfertix(), prompter, progresso)
        .executa(op.posicionais().front(), op.valor("--fornecedor").value_or(QString()));
    return kSucesso;
}
