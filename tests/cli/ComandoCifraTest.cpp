/*
 * Drives the cifra command through RodaCli with a temporary data folder. It checks that C
 * scrambles and D unscrambles a value. It checks that the key in that folder's ofertix.ini is used
 * when one is set. It checks that bad hex, characters outside Windows-1252, wrong usage and an
 * invalid configured key end with exit code 1 or 2 and the expected message.
 */
#include "cli/RodaCli.h"
#include "core/ChaveCifra.h"
#include "core/Cp1252.h"
#include "core/FieldCipher.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ComandoCifraTest : public ::testing::Test {
protected:
    // Passes the fixture's folder as --data-dir, so each test reads only its own temporary
    // settings.
    SaidaCli cifra(const QString& modo, const QString& valor) {
        return RodaCli({"--data-dir", pasta_.path(), "cifra", modo, valor});
    }
    // The QSettings temporary is destroyed at the end of the statement, which writes the key to
    // disk before the next command runs.
    void configuraChave(const QString& chave) {
        QSettings(pasta_.filePath("ofertix.ini"), QSettings::IniFormat)
            .setValue(kConfiguracaoChaveCifra, chave);
    }

    QTemporaryDir pasta_;
};

} // namespace

TEST_F(ComandoCifraTest, ScramblesAndUnscramblesWithTheDefaultKey) {
    const QString valor = QString::fromUtf8("CONSTRUÇÃO LTDA – 12,5");
    const SaidaCli c = cifra("C", valor);
    ASSERT_EQ(c.codigo, 0) << c.err.toStdString();
    const QString cifrado = c.out.trimmed();
    // The result has two characters plus two per input character; the fixed 32-character value
    // below decodes to a 15-character text, 2 + 2 × 15 = 32.
    EXPECT_EQ(cifrado.size(), 2 + 2 * valor.size());
    const SaidaCli d = cifra("D", cifrado);
    EXPECT_EQ(d.codigo, 0);
    EXPECT_EQ(d.out, valor + "\n");

    EXPECT_EQ(cifra("D", "C34ECC4ADB7C8CD9F1E762B34EF47D88").out, QString::fromUtf8("CONSTRUÇÃO LTDA\n"));
    EXPECT_EQ(cifra("C", "").out, "\n");
    // A value that begins with "-" follows "--".
    const SaidaCli negativo = RodaCli(pasta_.path(), {"cifra", "C", "--", "-12,5"});
    ASSERT_EQ(negativo.codigo, 0) << negativo.err.toStdString();
    EXPECT_EQ(cifra("D", negativo.out.trimmed()).out, "-12,5\n");
}

TEST_F(ComandoCifraTest, UsesTheKeyOfTheDataFolder) {
    QByteArray outra = kChaveCifraPadrao;
    std::reverse(outra.begin(), outra.end());
    configuraChave(QString::fromLatin1(outra));
    const SaidaCli c = cifra("C", "abc");
    ASSERT_EQ(c.codigo, 0) << c.err.toStdString();
    // The output decodes with the reversed key and not with the default one, so the command took
    // the folder's key.
    EXPECT_EQ(FieldCipher(outra).decifra(c.out.trimmed().toLatin1()), "abc");
    EXPECT_NE(FieldCipher(kChaveCifraPadrao).decifra(c.out.trimmed().toLatin1()), "abc");
}

TEST_F(ComandoCifraTest, RefusesBadKeysValuesAndUsage) {
    const SaidaCli hex = cifra("D", "0AG1");
    EXPECT_EQ(hex.codigo, 1);
    EXPECT_EQ(hex.err, QString::fromUtf8("Erro: '$G1' não é um valor inteiro válido\n"));

    const SaidaCli foraDoCodigo = cifra("C", QString::fromUtf8("日本"));
    EXPECT_EQ(foraDoCodigo.codigo, 1);
    EXPECT_TRUE(foraDoCodigo.out.isEmpty());
    EXPECT_TRUE(foraDoCodigo.err.contains("Windows-1252"));

    // Each of these lacks an argument, has one too many, or gives a mode other than exactly C or D
    // (lower-case c included), so all exit 2 and print the usage line first.
    for (const QStringList& args :
         {QStringList{"cifra"}, QStringList{"cifra", "C"}, QStringList{"cifra", "c", "abc"},
          QStringList{"cifra", "X", "abc"}, QStringList{"cifra", "C", "a", "b"}}) {
        const SaidaCli s = RodaCli(QStringList{"--data-dir", pasta_.path()} + args);
        EXPECT_EQ(s.codigo, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(s.err.startsWith("Uso: ofertix-cli cifra C|D VALOR\n")) << s.err.toStdString();
    }

    configuraChave("CURTA");
    const SaidaCli chave = cifra("C", "abc");
    EXPECT_EQ(chave.codigo, 1);
    EXPECT_TRUE(chave.err.startsWith(
        QString::fromUtf8("Erro: A chave da cifra configurada (Cifra/Chave) é inválida")));
    // Checks that the configured key text does not appear in the error message.
    EXPECT_FALSE(chave.err.contains("CURTA")); // the key is never shown
}
