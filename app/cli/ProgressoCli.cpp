/*
 * Turns the import's progress calls into output lines, one for each new step, flushed at once.
 */
#include "app/cli/ProgressoCli.h"

#include <memory>

ProgressoImportacao::Observador ObservadorProgressoCli(QTextStream& out) {
    // Shared, so every copy of the returned lambda compares against the same remembered step.
    auto ultimo = std::make_shared<QString>();
    return [&out, ultimo](const QString& acao, int, int) {
        if (acao == *ultimo)
            return;
        *ultimo = acao;
        if (acao.isEmpty())
            return;
        out << acao << "\n";
        out.flush();
    };
}
