#pragma once

#include "app/cli/Comando.h"
#include "core/Prompter.h"
#include "services/Recusa.h"

#include <optional>

// A register's refusal ends the command, so it is an error line here whatever box the screen uses.
// The exit code: success when there was no refusal.
template <typename Campo> int InformaRecusa(const std::optional<Recusa<Campo>>& recusa, Prompter& prompter) {
    if (!recusa)
        return kSucesso;
    prompter.error(recusa->texto);
    return kFalha;
}
