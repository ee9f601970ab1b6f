/*
 * Reads a LICITACAO yes/no flag from a record; only a value converting to the number 1 counts as
 * marked.
 */
#include "data/CampoMarcado.h"

#include <QVariant>

bool CampoMarcado(const QSqlRecord& registro, const QString& campo) {
    const int indice = registro.indexOf(campo);
    if (indice < 0 || registro.isNull(indice))
        return false;
    bool ok = false;
    const double valor = registro.value(indice).toDouble(&ok);
    return ok && valor == 1.0;
}
