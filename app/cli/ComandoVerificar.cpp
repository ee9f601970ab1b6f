#include "app/cli/ComandoVerificar.h"

#include "app/cli/PrompterCli.h"
#include "core/Erro.h"
#include "data/DataModule.h"
#include "data/PastaDados.h"

int ComandoVerificar::executa(ContextoCli& ctx) {
    PrompterCli prompter(ctx.out, ctx.err, PrompterCli::tiraResposta(ctx.args));
    if (!ctx.args.isEmpty()) {
        ctx.err << "Uso: ofertix-cli [--data-dir PASTA] " << uso() << "\n";
        return kUsoInvalido;
    }
    try {
        return DataModuleCreate(PastaDados(ctx.dataDir), prompter) ? kSucesso : kFalha;
    } catch (const OperacaoAbortada&) {
        return kFalha;
    } catch (const Erro& e) {
        // What the desktop program's general error box would show.
        prompter.error(TextoCaixaErro(e.mensagem()));
        return kFalha;
    }
}
