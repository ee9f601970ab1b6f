#include "app/cli/DocumentoCli.h"

#include "core/DocumentoFiscal.h"

QString DocumentoDigitado(const QString& texto) {
    return RemovePontuacao(texto).toUpper();
}

QString DocumentoFormatado(const QString& d) {
    if (d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    if (d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5")
            .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    return d;
}
