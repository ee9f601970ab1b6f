/*
 * Gives the text shown for each kind of match; a value outside the enumeration gets an empty text.
 */
#include "data/historico/SugestaoPreco.h"

QString DescricaoCorrespondencia(Correspondencia correspondencia) {
    switch (correspondencia) {
    case Correspondencia::CodigoNaEntidade:
        return QStringLiteral("mesmo código, mesma entidade");
    case Correspondencia::CodigoEmOutraEntidade:
        return QStringLiteral("mesmo código, outra entidade");
    case Correspondencia::TextoSemelhante:
        return QStringLiteral("texto semelhante");
    }
    return {};
}
