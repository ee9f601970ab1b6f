/*
 * Tests the cipher key rule of 94 characters, limited to A to Z and 0 to 9 plus exactly one blank.
 * ValidaChaveCifra, the FieldCipher constructor and LeChaveCifra, which reads the settings file,
 * must all refuse a bad key with the same message.
 */
#include "core/ChaveCifra.h"
#include "core/FieldCipher.h"
#include "support/MensagemErro.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kChaveInvalida = QString::fromUtf8(
    "A chave da cifra configurada (Cifra/Chave) é inválida: ela deve ter 94 caracteres, somente letras "
    "maiúsculas de A a Z, algarismos de 0 a 9 e exatamente um espaço em branco");

// Takes the key by value, so kChaveCifraPadrao is never changed.
QByteArray trocaPosicao(QByteArray chave, int posicao, char c) {
    chave[posicao] = c;
    return chave;
}

} // namespace

TEST(ChaveCifra, TheDefaultKeyFollowsTheRule) {
    EXPECT_EQ(kChaveCifraPadrao.size(), 94);
    EXPECT_EQ(kChaveCifraPadrao.count(' '), 1);
    EXPECT_TRUE(MensagemErro([] { ValidaChaveCifra(kChaveCifraPadrao); }).isEmpty());
}

TEST(ChaveCifra, RefusesKeysThatBreakTheRule) {
    const int branco = kChaveCifraPadrao.indexOf(' ');
    // Cases: too short, too long, empty, the blank removed, a second blank, a lowercase letter, a
    // byte outside ASCII and a punctuation mark. Position 0 or 1 is chosen so the added blank
    // never lands on the existing one.
    const QByteArray chaves[] = {
        kChaveCifraPadrao.left(93),
        kChaveCifraPadrao + "A",
        "",
        trocaPosicao(kChaveCifraPadrao, branco, 'A'),
        trocaPosicao(kChaveCifraPadrao, branco == 0 ? 1 : 0, ' '),
        trocaPosicao(kChaveCifraPadrao, 5, 'a'),
        trocaPosicao(kChaveCifraPadrao, 5, '\xC7'),
        trocaPosicao(kChaveCifraPadrao, 5, '-'),
    };
    for (const QByteArray& chave : chaves) {
        EXPECT_EQ(MensagemErro([&] { ValidaChaveCifra(chave); }), kChaveInvalida) << chave.toStdString();
        EXPECT_EQ(MensagemErro([&] { FieldCipher{chave}; }), kChaveInvalida) << chave.toStdString();
    }
}

TEST(ChaveCifra, IsReadFromTheSettingsFileOrDefaults) {
    QTemporaryDir pasta;
    const QString ini = pasta.filePath("ofertix.ini");
    // With no settings file, the default key is used.
    EXPECT_EQ(LeChaveCifra(ini), kChaveCifraPadrao);

    QByteArray outra = kChaveCifraPadrao;
    // The default reversed still meets the rule but differs from it.
    std::reverse(outra.begin(), outra.end());
    {
        // The scope ends the QSettings object so the value is written before LeChaveCifra reads
        // it.
        QSettings configuracao(ini, QSettings::IniFormat);
        configuracao.setValue(kConfiguracaoChaveCifra, QString::fromLatin1(outra));
    }
    EXPECT_EQ(LeChaveCifra(ini), outra);

    // An invalid value in the file, including an empty one, is an error rather than a fallback to
    // the default.
    for (const QString& invalida : {QStringLiteral("CURTA"), QStringLiteral("A,B"), QString()}) {
        {
            QSettings configuracao(ini, QSettings::IniFormat);
            configuracao.setValue(kConfiguracaoChaveCifra, invalida);
        }
        EXPECT_EQ(MensagemErro([&] { LeChaveCifra(ini); }), kChaveInvalida) << invalida.toStdString();
    }
}
