/*
 * Checks the arguments with prepara, opens the data folder's database using a PrompterCli that
 * holds the command's answers, then runs executaNoBanco on BancoOfertix().
 */
#include "app/cli/ComandoBanco.h"

#include "app/cli/PrompterCli.h"
#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "data/PastaDados.h"

int ComandoBanco::executa(ContextoCli& ctx) {
    prepara(ctx);
    PrompterCli prompter(ctx.out, ctx.err, respostas_);
    if (!DataModuleCreate(PastaDados(ctx.dataDir), prompter))
        throw OperacaoAbortada();
    return executaNoBanco(ctx, BancoOfertix(), prompter);
}
