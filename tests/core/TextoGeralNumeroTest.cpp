/*
 * Tests TextoGeralNumero, which writes a double with up to fifteen significant digits and a
 * decimal comma, switching to an "E" exponent outside a range. The last test checks that
 * TextoParaDouble reads each text back to the same value.
 */
#include "core/TextoGeralNumero.h"
#include "core/ConversoesBr.h"

#include <gtest/gtest.h>

// Rounding to fifteen digits hides binary error, so 0.1 + 0.2 prints "0,3" and 2/3 ends in 7.
// Negative zero prints without a sign.
TEST(TextoGeralNumero, WritesFifteenSignificantDigitsWithTheDecimalComma) {
    struct Caso {
        double valor;
        const char* esperado;
    } casos[] = {
        {0, "0"},
        {-0.0, "0"},
        {12.5, "12,5"},
        {12, "12"},
        {100, "100"},
        {-0.25, "-0,25"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {1234.5678, "1234,5678"},
        {1e14, "100000000000000"},
        {999999999999999, "999999999999999"},
        {-123456789012345, "-123456789012345"},
        {0.00001, "0,00001"},
        {0.000015, "0,000015"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoGeralNumero(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
}

// 9999999999999999 rounds up to 1E16 at fifteen digits. The exponent has no plus sign and no
// leading zeros. 0.00001 stays plain while 0.0000099 goes to exponent form.
TEST(TextoGeralNumero, UsesExponentNotationBeyondFifteenIntegerDigitsOrBelowOneHundredThousandth) {
    struct Caso {
        double valor;
        const char* esperado;
    } casos[] = {
        {1e15, "1E15"},
        {9999999999999999.0, "1E16"},
        {1234567890123456789.0, "1,23456789012346E18"},
        {1.23456789012346e20, "1,23456789012346E20"},
        {0.0000099, "9,9E-6"},
        {1.5e-6, "1,5E-6"},
        {-1.5e-6, "-1,5E-6"},
        {1e-300, "1E-300"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoGeralNumero(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
}

TEST(TextoGeralNumero, ReadsBackThroughTheBrazilianConversion) {
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so values rounded to fifteen digits
    // on the way out still match.
    for (double valor : {12.5, -0.25, 0.1, 1e15, 1.5e-6, 1.23456789012346e20, 8.3333, 123456789012345.0})
        EXPECT_DOUBLE_EQ(TextoParaDouble(TextoGeralNumero(valor)), valor) << valor;
}
