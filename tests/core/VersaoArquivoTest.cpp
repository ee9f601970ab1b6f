/*
 * Tests VersaoArquivoAceita, which accepts a file when the number of its minimum version is not
 * below this program's, in plain or ciphered form. It also tests NumeroVersao, which reads all
 * digits of a version text as one number.
 */
#include "core/VersaoArquivo.h"
#include "core/FieldCipher.h"

#include <gtest/gtest.h>

TEST(VersaoArquivo, AcceptsFilesWhoseMinimumIsNotBelowOurs) {
    const FieldCipher cifra(kChaveCifraPadrao);
    struct Caso {
        QByteArray vApp;
        QByteArray vAppMin;
        bool aceita;
    } casos[] = {
        {"OFTX1.00.33", "OFTX1.00.32", true},
        {"OFTX1.00.33", "OFTX1.00.33", true},
        {"OFTX1.00.40", "OFTX1.00.40", true},
        {"OFTX9.99.99", "OFTX1.00.32", true},
        {"X1", "OFTX1.00.32", true}, // the file's own version only has to hold a digit
        {"X", "OFTX1.00.32", false},
        {"OFTX1.00.33", "OFTX1.00.31", false},
        {"", "OFTX1.00.32", false},
        {"OFTX1.00.33", "", false},
        {"OFTX", "OFTX1.00.32", false},
        {"OFTX1.00.33", "OFTX2.0", false},
        {"OFTX1.00.33", "OFTX1.00.3299999999999", false}, // too many digits count as none
    };
    for (const Caso& c : casos) {
        // Every case runs twice: once in plain text, and once with both versions ciphered and the
        // flag set, which must give the same answer.
        EXPECT_EQ(VersaoArquivoAceita(c.vApp, c.vAppMin, false, cifra), c.aceita) << c.vAppMin.toStdString();
        EXPECT_EQ(VersaoArquivoAceita(cifra.cifra(c.vApp), cifra.cifra(c.vAppMin), true, cifra), c.aceita)
            << c.vAppMin.toStdString();
    }
}

TEST(VersaoArquivo, NumbersAreTheDigitsOfTheText) {
    EXPECT_EQ(NumeroVersao("OFTX1.00.33"), 10033);
    EXPECT_EQ(NumeroVersao("OFTX2.0"), 20);
    EXPECT_EQ(NumeroVersao(""), 0);
    // Eleven digits give 0, the same as no digits, so an over-long minimum is refused.
    EXPECT_EQ(NumeroVersao("99999999999"), 0);
}
