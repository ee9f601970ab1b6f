#pragma once

#include "interchange/ArquivoRecusado.h"

class Prompter;

// Shows a file refused whole as every import does: a warning for its version, an error box
// otherwise; then the operation stops silently (OperacaoAbortada).
[[noreturn]] void MostraRecusa(const ArquivoRecusado& recusa, Prompter& prompter);

// Runs `le`, one of the interchange readers; a file it refuses whole is shown by MostraRecusa.
template <class Leitura> auto LeOuRecusa(Prompter& prompter, Leitura&& le) -> decltype(le()) {
    try {
        return le();
    } catch (const ArquivoRecusado& recusa) {
        MostraRecusa(recusa, prompter);
    }
}
