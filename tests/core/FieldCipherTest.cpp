/*
 * Tests FieldCipher, which writes a byte value as uppercase hexadecimal led by a two-digit seed,
 * one pair per byte, and reads it back. comSemente fixes the seed through the constructor's
 * generator so texts are repeatable, and aplica dispatches on mode "C" or "D" and gives the empty
 * text otherwise. The tests cover golden texts, round trips over every seed, the seed replaced
 * when a text would not read back, the seed forced for a zero byte, the key repeating every 94
 * bytes and the errors for digits that are not hexadecimal.
 */
#include "core/FieldCipher.h"
#include "support/MensagemErro.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The lambda replaces the seed source; the one-argument constructor in
// RandomSeedsGiveDifferentTextsThatAllReadBack uses its own varying seeds instead.
FieldCipher comSemente(int semente, const QByteArray& chave = kChaveCifraPadrao) {
    return FieldCipher(chave, [semente] { return semente; });
}

// Cycles through 1 to 255 and skips 0, because a zero byte forces seed FF and two zero bytes
// cannot be ciphered at all.
QByteArray todosOsBytes(int tamanho) {
    QByteArray valor;
    for (int i = 0; i < tamanho; ++i)
        valor.append(static_cast<char>(1 + i % 255));
    return valor;
}

} // namespace

TEST(FieldCipher, GoldenTextsWithTheDefaultKey) {
    struct Caso {
        int semente;
        QByteArray valor;
        QByteArray cifrado;
    } casos[] = {
        {0x0A, "abc", "0A22D568"},
        {0xC3, "CONSTRU\xC7\xC3O LTDA", "C34ECC4ADB7C8CD9F1E762B34EF47D88"},
        {0xFF, "12,5", "FF78FB79E8"},
    };
    for (const Caso& c : casos) {
        const FieldCipher cifra = comSemente(c.semente);
        EXPECT_EQ(cifra.aplica("C", c.valor), c.cifrado) << c.valor.toStdString();
        EXPECT_EQ(cifra.aplica("D", c.cifrado), c.valor) << c.cifrado.toStdString();
    }
}

TEST(FieldCipher, EveryByteFromOneTo255SurvivesWithEverySeed) {
    for (int semente = 0; semente < 256; ++semente) {
        const FieldCipher cifra = comSemente(semente);
        for (int byte = 1; byte < 256; ++byte) {
            const QByteArray valor(1, static_cast<char>(byte));
            const QByteArray cifrado = cifra.cifra(valor);
            // One byte gives four digits: two for the seed and two for the byte.
            ASSERT_EQ(cifrado.size(), 4);
            ASSERT_EQ(cifra.decifra(cifrado), valor) << "semente " << semente << " byte " << byte;
        }
    }
}

TEST(FieldCipher, LongValuesSurviveWithEverySeed) {
    const QByteArray valor = todosOsBytes(600);
    for (int semente = 0; semente < 256; ++semente) {
        const FieldCipher cifra = comSemente(semente);
        const QByteArray cifrado = cifra.cifra(valor);
        // The length is 2 + 2n, so 600 bytes give 2 + 1200 = 1202 digits.
        ASSERT_EQ(cifrado.size(), 2 + 2 * valor.size());
        ASSERT_EQ(cifra.decifra(cifrado), valor) << "semente " << semente;
    }
}

TEST(FieldCipher, ASeedThatWouldNotReadBackIsReplacedByTheNextOne) {
    // The format itself: byte 255 after the seed FF is written "FF" + (0 xor "I") and reads
    // back as 0.
    EXPECT_EQ(comSemente(0).decifra("FF49"), QByteArray(1, '\0'));
    // Seed FF with the byte 255 would write "FF" + (0 xor key byte 1): refused, seed 00 instead.
    EXPECT_EQ(comSemente(0xFF).cifra("\xFF"), comSemente(0x00).cifra("\xFF"));
    // Equality with the seed 00 text alone could hold by chance; the leading "00" confirms that
    // the seed itself was moved.
    EXPECT_TRUE(comSemente(0xFF).cifra("\xFF").startsWith("00"));

    // With seed 00 the byte 182 makes the cipher byte FF (182 xor "I" = 255), then 255 would
    // follow it: the format text would be "00" "FF" "51" and read back as 182, 0.
    const QByteArray valor("\xB6\xFF");
    EXPECT_EQ(comSemente(0).decifra("00FF51"), QByteArray("\xB6\x00", 2));
    const QByteArray cifrado = comSemente(0).cifra(valor);
    // The cipher does not split the pair "FF" followed by 255. It moves the seed from 00 to 01 and
    // writes the whole value again.
    EXPECT_TRUE(cifrado.startsWith("01")) << cifrado.toStdString();
    EXPECT_EQ(comSemente(0).decifra(cifrado), valor);
}

TEST(FieldCipher, AByteZeroNeedsTheSeedFFAndTwoOfThemCannotBeEnciphered) {
    const QByteArray zero(1, '\0');
    // The requested seed 10 is overridden: a zero byte needs the seed FF to read back.
    const QByteArray cifrado = comSemente(0x10).cifra(zero);
    EXPECT_TRUE(cifrado.startsWith("FF"));
    EXPECT_EQ(comSemente(0x10).decifra(cifrado), zero);
    // MensagemErro gives the message of the Erro raised inside the lambda. Two zero bytes cannot
    // both get the seed FF, so ciphering fails.
    EXPECT_EQ(MensagemErro([] { comSemente(0x10).cifra(QByteArray(2, '\0')); }),
              QString::fromUtf8("O valor contém caracteres que não podem ser cifrados"));
}

TEST(FieldCipher, The95thByteUsesKeyByteOneAgain) {
    // Deciphering with a key that differs only in its first character spoils exactly the bytes
    // that used key byte 1: the 1st, the 95th and the 189th.
    QByteArray outraChave = kChaveCifraPadrao;
    // Picks a first key character that surely differs from the default one, whatever that
    // character is.
    outraChave[0] = outraChave[0] == 'Z' ? 'Y' : 'Z';
    const QByteArray valor = todosOsBytes(200);
    const QByteArray lido = comSemente(7, outraChave).decifra(comSemente(7).cifra(valor));
    ASSERT_EQ(lido.size(), valor.size());
    QList<int> diferentes;
    for (int i = 0; i < valor.size(); ++i) {
        if (lido[i] != valor[i])
            diferentes.append(i + 1);
    }
    // Positions are counted from 1, and 1, 95 and 189 are 94 apart, so the key restarts every 94
    // bytes.
    EXPECT_EQ(diferentes, QList<int>({1, 95, 189}));
}

TEST(FieldCipher, RandomSeedsGiveDifferentTextsThatAllReadBack) {
    const FieldCipher cifra(kChaveCifraPadrao);
    QSet<QByteArray> textos;
    for (int i = 0; i < 200; ++i) {
        const QByteArray cifrado = cifra.aplica("C", "abc");
        EXPECT_EQ(cifrado.size(), 8);
        // The text is already uppercase.
        EXPECT_EQ(cifrado, cifrado.toUpper());
        EXPECT_EQ(cifra.aplica("D", cifrado), "abc");
        textos.insert(cifrado);
    }
    // A seed may repeat among 200 draws, so only more than one distinct text is required.
    EXPECT_GT(textos.size(), 1);
}

TEST(FieldCipher, EmptyValuesAndOtherModesGiveTheEmptyText) {
    const FieldCipher cifra = comSemente(1);
    struct Caso {
        QByteArray modo;
        QByteArray valor;
    } casos[] = {{"C", ""},   {"D", ""},    {"c", "abc"}, {"d", "0A22D568"},
                 {"", "abc"}, {"X", "abc"}, {"CD", "abc"}};
    for (const Caso& c : casos)
        EXPECT_TRUE(cifra.aplica(c.modo, c.valor).isEmpty())
            << c.modo.toStdString() << " " << c.valor.toStdString();
}

TEST(FieldCipher, DecipheringReadsEitherCaseAndTheOddLengthRules) {
    const FieldCipher cifra = comSemente(0x0A);
    EXPECT_EQ(cifra.decifra("0a22d568"), "abc");
    // From five digits on a trailing single digit is ignored.
    EXPECT_EQ(cifra.decifra("0A22D5687"), "abc");
    EXPECT_EQ(cifra.decifra("0A22D"), "a");
    // The body runs once even on three digits: the third digit is read alone ("$2" is 2).
    EXPECT_EQ(cifra.decifra("0A2"), cifra.decifra("0A02"));
    // With three digits, the body yields exactly one byte.
    EXPECT_EQ(cifra.decifra("0A2").size(), 1);
}

TEST(FieldCipher, DecipheringRefusesDigitsThatAreNotHexadecimal) {
    const FieldCipher cifra = comSemente(0);
    struct Caso {
        QByteArray valor;
        const char* mensagem;
    } casos[] = {
        {"0AG1", "'$G1' não é um valor inteiro válido"}, {"0A22G568", "'$G5' não é um valor inteiro válido"},
        {"ZZ22", "'$ZZ' não é um valor inteiro válido"}, {"0A", "'$' não é um valor inteiro válido"},
        {"A", "'$' não é um valor inteiro válido"},      {"G", "'$G' não é um valor inteiro válido"},
        {"0A2 ", "'$2 ' não é um valor inteiro válido"},
    };
    // Each pair is read as "$" followed by its digits, and the message quotes that text. For "0A"
    // and "A" the seed reads, but the body still runs once with no digits left and fails on "$".
    for (const Caso& c : casos)
        EXPECT_EQ(MensagemErro([&] { cifra.aplica("D", c.valor); }), QString::fromUtf8(c.mensagem))
            << c.valor.toStdString();
}
