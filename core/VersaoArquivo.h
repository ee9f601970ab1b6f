#pragma once

#include <QByteArray>
#include <QString>

class FieldCipher;

// The warning shown when an interchange file is refused for its version; the operation then
// stops silently.
inline const QString kAvisoVersaoIncompativel = QStringLiteral(
    "A versão do aplicativo Ofertix está incompatível com a versão do arquivo importado, entre em contato "
    "com a administração para providenciar a versão correta do aplicativo ou acesse o Link na Barra de Menu "
    "para Download da Versão Atual do Ofertix...");

// A version text reduced to its digits, as a number: "OFTX1.00.33" is 10033; 0 when there are no
// digits or too many.
int NumeroVersao(const QString& versao);

// Whether a file that declares the versions `vApp` and `vAppMin` (deciphered first when
// `cifrado`) may be read: both must be present and the minimum it asks for must not be below
// kVersaoMinimaArquivo. The file's own version is not compared with ours.
bool VersaoArquivoAceita(const QByteArray& vApp, const QByteArray& vAppMin, bool cifrado,
                         const FieldCipher& cifra);
