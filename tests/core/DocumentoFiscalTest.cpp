/*
 * Tests the document helpers: RemovePontuacao strips punctuation and blanks, CpfValido and
 * CnpjValido check length, check digits and all-equal digits, and DocumentoFormatado punctuates by
 * stored length. The validity tests show that punctuation is dropped before checking. The
 * conversion-error test shows that a character outside the accepted set escapes as an Erro rather
 * than giving false.
 */
#include "core/DocumentoFiscal.h"
#include "core/Erro.h"

#include <gtest/gtest.h>

TEST(RemovePontuacao, DropsDotsCommasHyphensSlashesAndBlanks) {
    EXPECT_EQ(RemovePontuacao("11.222.333/0001-81"), "11222333000181");
    EXPECT_EQ(RemovePontuacao(" 1,2 "), "12");
}

// Each invalid case changes one thing against a valid document: the last check digit, the one
// before it, the length by one either way, or all digits equal. The empty text gives false instead
// of throwing.
TEST(CpfValido, ChecksDigitsLengthAndRepeatedDigits) {
    struct Caso {
        const char* documento;
        bool valido;
    } casos[] = {
        {"123.456.789-09", true},  {"12345678909", true},     {"123.456.789-08", false},
        {"123.456.789-19", false}, {"111.111.111-11", false}, {"000.000.000-00", false},
        {"1234567890", false},     {"123456789090", false},   {"", false},
        {"529.982.247-25", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CpfValido(c.documento), c.valido) << c.documento;
}

// Capital letters pass in the body of the alphanumeric form, but the check digits stay numeric:
// "3A" in the last pair raises the conversion error in the next test.
TEST(CnpjValido, ChecksNumericAndAlphanumericDocuments) {
    struct Caso {
        const char* documento;
        bool valido;
    } casos[] = {
        {"11.222.333/0001-81", true},  {"11222333000181", true},      {"11.222.333/0001-80", false},
        {"11.222.333/0001-91", false}, {"00.000.000/0000-00", false}, {"11.111.111/1111-11", false},
        {"11.222.333/0001-8", false},  {"12.ABC.345/01DE-35", true},  {"12.ABC.345/01DE-36", false},
        {"12ABC34501DE35", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CnpjValido(c.documento), c.valido) << c.documento;
}

TEST(DocumentoFiscal, ForeignCharacterRaisesTheConversionError) {
    struct Caso {
        bool cnpj;
        const char* documento;
        const char* mensagem;
    } casos[] = {
        {false, "123.456.789-0X", "'X' não é um valor inteiro válido"},
        {false, "1234567890A", "'A' não é um valor inteiro válido"},
        {true, "12.abc.345/01DE-35", "'a' não é um valor inteiro válido"},
        {true, "12.ABC.345/01DE-3A", "'A' não é um valor inteiro válido"},
    };
    for (const Caso& c : casos) {
        try {
            // Each call must throw, so reaching ADD_FAILURE means the character was accepted or
            // refused silently. The message quotes the character as written, so a lowercase 'a' is
            // reported as 'a'.
            c.cnpj ? CnpjValido(c.documento) : CpfValido(c.documento);
            ADD_FAILURE() << c.documento;
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST(DocumentoFormatado, PunctuatesCpfAndCnpjAndLeavesOtherLengthsAsStored) {
    EXPECT_EQ(DocumentoFormatado("12345678909"), "123.456.789-09");
    EXPECT_EQ(DocumentoFormatado("12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(DocumentoFormatado("12ABC34501DE35"), "12.ABC.345/01DE-35");
    EXPECT_EQ(DocumentoFormatado("111"), "111");
}
