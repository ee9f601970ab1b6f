/*
 * Runs an action and shows what it throws in the error box, so none of it reaches Qt; exception
 * types outside these three pass on to the caller.
 */
#include "gui/AcaoProtegida.h"

#include "core/Erro.h"
#include "core/Prompter.h"

bool ExecutaProtegido(Prompter& prompter, const std::function<void()>& acao) {
    try {
        acao();
        return true;
    } catch (const OperacaoAbortada&) {
    } catch (const Erro& e) {
        prompter.error(TextoCaixaErro(e.mensagem()));
    } catch (const std::exception& e) {
        prompter.error(TextoCaixaErro(QString::fromLocal8Bit(e.what())));
    }
    return false;
}
