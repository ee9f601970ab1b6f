/*
 * Scrambles or unscrambles one value with the cipher configured for the data folder, without
 * opening the database. The value is converted to Windows-1252 bytes and passed to
 * FieldCipher::aplica together with the mode letter; the result is printed back as Unicode.
 */
#include "app/cli/ComandoCifra.h"

#include "app/cli/OpcoesComando.h"
#include "core/Cp1252.h"
#include "core/Erro.h"
#include "core/FieldCipher.h"
#include "data/PastaDados.h"

void ComandoCifra::declara(OpcoesComando& o) {
    o.argumento(QStringLiteral("C|D"), QStringLiteral("C cifra o valor, D decifra"));
    o.argumento(QStringLiteral("VALOR"),
                QStringLiteral("o valor (para um valor que começa com \"-\", escreva -- antes dele)"));
}

int ComandoCifra::executa(ContextoCli& ctx) {
    const QStringList args = ctx.opcoes.posicionais();
    if (args.size() != 2)
        throw UsoInvalido(QStringLiteral("Informe o modo (C ou D) e o valor."));
    if (args[0] != "C" && args[0] != "D")
        throw UsoInvalido(
            QStringLiteral("Modo inválido: %1 (use C para cifrar ou D para decifrar).").arg(args[0]));
    const QByteArray valor = Cp1252::fromUnicode(args[1]);
    // A lossy conversion shows up as a round-trip mismatch, so characters outside Windows-1252 are
    // refused instead of being silently changed.
    if (Cp1252::toUnicode(valor) != args[1])
        GeraErro(QStringLiteral("O valor contém caracteres que não existem no Windows-1252 dos arquivos de "
                                "intercâmbio"));
    const FieldCipher cifra = CifraConfigurada(PastaDados(ctx.dataDir));
    const QByteArray resultado = cifra.aplica(args[0].toLatin1(), valor);
    ctx.out << Cp1252::toUnicode(resultado) << "\n";
    return kSucesso;
}
