/*
 * Formats a column value with its pattern, giving empty text for no value.
 */
#include "gui/proposta/DefinicaoColuna.h"

#include "core/FormataNumero.h"

QString DefinicaoColuna::formata(std::optional<double> valor) const {
    if (!valor)
        return {};
    return FormataNumero(*valor, QString::fromLatin1(formato));
}
