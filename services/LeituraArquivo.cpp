/*
 * Shows a wholly refused interchange file through the prompter, then aborts the operation.
 */
#include "services/LeituraArquivo.h"

#include "core/Prompter.h"

void MostraRecusa(const ArquivoRecusado& recusa, Prompter& prompter) {
    if (recusa.aviso())
        prompter.warning(recusa.mensagem());
    else
        prompter.error(recusa.mensagem());
    throw OperacaoAbortada();
}
