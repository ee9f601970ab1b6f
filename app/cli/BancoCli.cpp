/*
 * Opens the data folder's database through DataModuleCreate with the caller's prompter, and turns
 * a failed open into OperacaoAbortada.
 */
#include "app/cli/BancoCli.h"

#include "core/Erro.h"
#include "data/DataModule.h"
#include "data/PastaDados.h"

void AbreBancoCli(const ContextoCli& ctx, Prompter& prompter) {
    if (!DataModuleCreate(PastaDados(ctx.dataDir), prompter))
        throw OperacaoAbortada();
}
