#include "core/OperacoesTexto.h"

QString SomenteDigitos(const QString& texto) {
    QString digitos;
    for (QChar c : texto) {
        if (c >= '0' && c <= '9')
            digitos += c;
    }
    return digitos;
}

QString SubstituiTexto(const QString& texto, const QString& procurado, const QString& substituto) {
    if (procurado.isEmpty())
        return texto;
    return QString(texto).replace(procurado, substituto);
}
