/*
 * Tests the Brazilian text conversions: numbers with a decimal comma, 32-bit integers, hexadecimal
 * digits named with a $ in messages, and dd/mm/yyyy dates. Each refusal is compared as the exact
 * message, which quotes the input.
 */
#include "core/ConversoesBr.h"
#include "support/MensagemErro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

// The sign, surrounding blanks, an empty integer or fraction part and an exponent are all
// accepted.
TEST(TextoParaDouble, AcceptsTheDecimalCommaWithSignAndExponent) {
    struct Caso {
        const char* texto;
        double esperado;
    } casos[] = {
        {"12,5", 12.5}, {"-12,5", -12.5},
        {"+3", 3},      {" 7 ", 7},
        {",5", 0.5},    {"12,", 12},
        {"0", 0},       {"1,5E-6", 1.5e-6},
        {"1E20", 1e20}, {"1,23456789012346e+20", 1.23456789012346e20},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(TextoParaDouble(c.texto), c.esperado) << c.texto;
}

// Plain texts take a shorter way than those with blanks or an exponent: both give the same double,
// bit for bit, as the C library's correctly rounded reading of the same digits.
TEST(TextoParaDouble, PlainAndGeneralFormsGiveTheSameDouble) {
    for (const char* texto : {"0,1", "0,3", "-0,7", "12,34", "999999999999,999", "123456789012345",
                              ",000000000000001", "1,1000000000000", "0,30000000000000004", "-0", "5,",
                              "+,25", "98765,4321", "1234567890123456", "00000000000000001,5"}) {
        // The reference value swaps the comma for a dot and reads it with strtod. memcmp compares
        // the bits, so "-0" must give negative zero, not plain zero.
        std::string ponto = texto;
        std::replace(ponto.begin(), ponto.end(), ',', '.');
        const double esperado = std::strtod(ponto.c_str(), nullptr);
        const double lido = TextoParaDouble(texto);
        // Padding with blanks forces the general path, so both paths are checked against the same
        // reference.
        const double comBrancos = TextoParaDouble(QStringLiteral(" %1 ").arg(QString::fromLatin1(texto)));
        EXPECT_EQ(std::memcmp(&lido, &esperado, sizeof lido), 0) << texto;
        EXPECT_EQ(std::memcmp(&comBrancos, &esperado, sizeof lido), 0) << texto;
    }
}

TEST(TextoParaDouble, RefusesWithThePlatformMessage) {
    // Refused inputs include a dot as the decimal mark, thousands separators, more than one comma,
    // a lone sign or comma, inf, nan and 1E999, which overflows.
    for (const char* texto : {"", " ", "abc", "12.5", "1.234,5", "1,234,5", "1,2,3", "E5", ",", "-", "12a",
                              "inf", "nan", "1E999"})
        EXPECT_EQ(MensagemErro([&] { TextoParaDouble(texto); }),
                  "'" + QString::fromUtf8(texto) +
                      QString::fromUtf8("' não é um valor de ponto flutuante válido"))
            << texto;
}

TEST(TextoParaInteiro, AcceptsDecimalDigitsWithinThirtyTwoBits) {
    struct Caso {
        const char* texto;
        int esperado;
    } casos[] = {{"42", 42},
                 {"-7", -7},
                 {" 12 ", 12},
                 {"+3", 3},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1}};
    for (const Caso& c : casos)
        EXPECT_EQ(TextoParaInteiro(c.texto), c.esperado) << c.texto;
    // "2147483648" is one past the 32-bit maximum. "$1F" is refused because this reader takes
    // decimal digits only.
    for (const char* texto : {"", "1,5", "abc", "2147483648", "12a", "1 2", "$1F"})
        EXPECT_EQ(MensagemErro([&] { TextoParaInteiro(texto); }),
                  "'" + QString::fromUtf8(texto) + QString::fromUtf8("' não é um valor inteiro válido"))
            << texto;
}

TEST(InteiroHexadecimal, ReadsHexDigitsAndNamesTheDollarTextOnFailure) {
    struct Caso {
        const char* digitos;
        int esperado;
    } casos[] = {{"0A", 10}, {"ff", 255}, {"Ff", 255}, {"B", 11}, {"00", 0}};
    // Digits come without the $, and either letter case is read.
    for (const Caso& c : casos)
        EXPECT_EQ(InteiroHexadecimal(c.digitos), c.esperado) << c.digitos;
    struct Falha {
        const char* digitos;
        const char* mensagem;
    } falhas[] = {
        {"G1", "'$G1' não é um valor inteiro válido"},
        {"", "'$' não é um valor inteiro válido"},
        {" 1", "'$ 1' não é um valor inteiro válido"},
        {"-1", "'$-1' não é um valor inteiro válido"},
    };
    // The $ is added back in the message: "G1" fails as '$G1'. Blanks and signs are refused.
    for (const Falha& f : falhas)
        EXPECT_EQ(MensagemErro([&] { InteiroHexadecimal(f.digitos); }), QString::fromUtf8(f.mensagem))
            << f.digitos;
}

TEST(TextoParaData, ReadsTheShortBrazilianDate) {
    struct Caso {
        const char* texto;
        QDate esperada;
    } casos[] = {
        {"01/02/2024", QDate(2024, 2, 1)},
        {"1/2/2024", QDate(2024, 2, 1)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"31/12/1999", QDate(1999, 12, 31)},
    };
    // Day and month may have one digit but the year needs four. Impossible days such as 29/02/2023
    // and 31/04/2024 are refused.
    for (const Caso& c : casos)
        EXPECT_EQ(TextoParaData(c.texto), c.esperada) << c.texto;
    for (const char* texto :
         {"", "29/02/2023", "31/04/2024", "2024-02-01", "01/02/24", "01/02/2024x", "01.02.2024"})
        EXPECT_EQ(MensagemErro([&] { TextoParaData(texto); }),
                  "'" + QString::fromUtf8(texto) + QString::fromUtf8("' não é uma data válida"))
            << texto;
}

TEST(TextoData, WritesTheShortDateThatReadsBack) {
    // Day and month are padded with zeros, and the text reads back to the same date.
    EXPECT_EQ(TextoData(QDate(2024, 2, 1)), "01/02/2024");
    EXPECT_EQ(TextoParaData(TextoData(QDate(1999, 12, 31))), QDate(1999, 12, 31));
}
