/*
 * Checks the cipher key against its rule and reads it from an INI file. The built-in key is used
 * only when the setting is absent; a key that is present but bad raises Erro instead of being
 * replaced.
 */
#include "core/ChaveCifra.h"

#include "core/Erro.h"

#include <QSettings>

void ValidaChaveCifra(const QByteArray& chave) {
    int brancos = 0;
    bool caracteresValidos = true;
    for (char c : chave) {
        if (c == ' ')
            ++brancos;
        else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            caracteresValidos = false;
    }
    // All three conditions are gathered first, so one message covers any mix of faults; no blank
    // and two blanks both fail.
    if (chave.size() != kTamanhoChaveCifra || brancos != 1 || !caracteresValidos)
        GeraErro(QStringLiteral("A chave da cifra configurada (%1) é inválida: ela deve ter %2 caracteres, "
                                "somente letras maiúsculas de A a Z, algarismos de 0 a 9 e exatamente um "
                                "espaço em branco")
                     .arg(kConfiguracaoChaveCifra)
                     .arg(kTamanhoChaveCifra));
}

QByteArray LeChaveCifra(const QString& arquivoIni) {
    const QSettings configuracao(arquivoIni, QSettings::IniFormat);
    // Only an absent setting falls back to the default; an empty value is present and is refused
    // by the check below.
    if (!configuracao.contains(kConfiguracaoChaveCifra))
        return kChaveCifraPadrao;
    // A list (a value with commas) reads as an empty text and is refused like any other bad key.
    const QByteArray chave = configuracao.value(kConfiguracaoChaveCifra).toString().toLatin1();
    ValidaChaveCifra(chave);
    return chave;
}
