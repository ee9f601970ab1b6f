#include "services/ExecucaoImportacao.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "services/ProgressoImportacao.h"
#include "services/TextosImportacao.h"

#include <exception>

namespace {

QString mensagemDe(const std::exception& e) {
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
    } catch (const std::exception& e) {
        progresso.limpa();
        const QString mensagem = mensagemDe(e);
        if (mensagem.contains(QStringLiteral("Operação abortada")))
            throw OperacaoAbortada();
        throw Erro(TextosImportacao::kFalhaPrefixo + mensagem);
    }
    prompter.info(TextosImportacao::kSucesso);
    progresso.limpa();
}
