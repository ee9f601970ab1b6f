#include "interchange/CheckFileVersion.h"

#include "core/FieldCipher.h"
#include "core/VersaoArquivo.h"
#include "interchange/ArquivoRecusado.h"
#include "xml/TXMLNode.h"

namespace {

QByteArray bytes(std::string_view texto) {
    return QByteArray(texto.data(), qsizetype(texto.size()));
}

} // namespace

void CheckFileVersion(const TXMLNode& node, const FieldCipher* cifra) {
    // Plain files are read with no key; the built-in one only fills the place.
    static const FieldCipher semCifra(kChaveCifraPadrao);
    if (!VersaoArquivoAceita(bytes(node.ChildText("vAPP")), bytes(node.ChildText("vAPPMin")),
                             cifra != nullptr, cifra ? *cifra : semCifra))
        throw ArquivoRecusado(MotivoRecusa::VersaoIncompativel, kAvisoVersaoIncompativel);
}
