/*
 * Wraps an import body with progress display and error translation. It shows the analysis step,
 * runs corpo, and clears the progress before any exception leaves. Success is announced only after
 * corpo returns.
 */
#include "services/ExecucaoImportacao.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "services/ProgressoImportacao.h"
#include "services/TextosImportacao.h"

#include <exception>

namespace {

QString mensagemDe(const std::exception& e) {
    // An Erro supplies its own message; any other exception uses what(), decoded with the local
    // 8-bit encoding.
    if (const auto* erro = dynamic_cast<const Erro*>(&e))
        return erro->mensagem();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

void ExecutaImportacao(ProgressoImportacao& progresso, Prompter& prompter,
                       const std::function<void()>& corpo) {
    progresso.mostraPasso(TextosImportacao::kAnalisando, 0);
    try {
        corpo();
    } catch (const OperacaoAbortada&) {
        progresso.limpa();
        throw;
    } catch (const std::exception& e) {
        progresso.limpa();
        throw Erro(TextosImportacao::kFalhaPrefixo + mensagemDe(e));
    }
    prompter.info(TextosImportacao::kSucesso);
    // After success only the step text goes; the bar stays full.
    progresso.limpaAcao();
}
