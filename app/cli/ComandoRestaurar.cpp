#include "app/cli/ComandoRestaurar.h"

#include "app/cli/BancoCli.h"
#include "app/cli/OpcoesCli.h"
#include "app/cli/ProgressoCli.h"
#include "app/cli/PrompterCli.h"
#include "core/ChaveCifra.h"
#include "core/FieldCipher.h"
#include "data/ConexaoBanco.h"
#include "data/PastaDados.h"
#include "services/RestauraProposta.h"

int ComandoRestaurar::executa(ContextoCli& ctx) {
    PrompterCli prompter(ctx.out, ctx.err, PrompterCli::tiraResposta(ctx.args));
    const OpcoesCli op(ctx.args, {}, {});
    if (op.posicionais().size() != 1)
        throw UsoInvalido(QStringLiteral("Informe o arquivo XML da proposta."));

    AbreBancoCli(ctx, prompter);
    const FieldCipher cifra = CifraConfigurada(PastaDados(ctx.dataDir));
    ProgressoImportacao progresso(ObservadorProgressoCli(ctx.out));
    RestauraProposta(BancoOfertix(), cifra, prompter, progresso).executa(op.posicionais().front());
    return kSucesso;
}
