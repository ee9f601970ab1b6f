/*
 * Turns version texts into numbers and decides whether an interchange file's declared versions may
 * be read.
 */
#include "core/VersaoArquivo.h"

#include "core/Cp1252.h"
#include "core/FieldCipher.h"
#include "core/OperacoesTexto.h"
#include "core/Versao.h"

int NumeroVersao(const QString& versao) {
    bool ok = false;
    const int numero = SomenteDigitos(versao).toInt(&ok);
    return ok ? numero : 0;
}

bool VersaoArquivoAceita(const QByteArray& vApp, const QByteArray& vAppMin, bool cifrado,
                         const FieldCipher& cifra) {
    const auto numero = [&](const QByteArray& texto) {
        return NumeroVersao(Cp1252::toUnicode(cifrado ? cifra.decifra(texto) : texto));
    };
    const int app = numero(vApp);
    const int minimo = numero(vAppMin);
    // A declared version without digits counts as 0 and refuses the file; the minimum must reach
    // 10032, the number of "OFTX1.00.32".
    return app != 0 && minimo >= NumeroVersao(kVersaoMinimaArquivo);
}
