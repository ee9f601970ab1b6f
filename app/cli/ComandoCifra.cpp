#include "app/cli/ComandoCifra.h"

#include "core/Cp1252.h"
#include "core/Erro.h"
#include "core/FieldCipher.h"
#include "data/PastaDados.h"

int ComandoCifra::executa(ContextoCli& ctx) {
    const QStringList& args = ctx.args;
    if (args.size() != 2 || (args[0] != "C" && args[0] != "D")) {
        ctx.err << "Uso: ofertix-cli " << uso() << "\n";
        return kUsoInvalido;
    }
    const QByteArray valor = Cp1252::fromUnicode(args[1]);
    if (Cp1252::toUnicode(valor) != args[1])
        GeraErro(QStringLiteral("O valor contém caracteres que não existem no Windows-1252 dos arquivos de "
                                "intercâmbio"));
    const FieldCipher cifra = CifraConfigurada(PastaDados(ctx.dataDir));
    const QByteArray resultado = cifra.aplica(args[0].toLatin1(), valor);
    ctx.out << Cp1252::toUnicode(resultado) << "\n";
    return kSucesso;
}
