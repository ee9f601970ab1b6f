#pragma once

#include "core/Erro.h"

#include <QString>

// The message of the Erro that `acao` throws; empty when it throws none.
template <typename Acao> QString MensagemErro(Acao&& acao) {
    try {
        acao();
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return {};
}
