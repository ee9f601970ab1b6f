/*
 * Tests three text helpers: SomenteDigitos keeps only the ASCII digits, SubstituiTexto replaces
 * every match in a single left-to-right pass, and MesmoTexto compares two texts ignoring case,
 * accents and outer blanks.
 */
#include "core/OperacoesTexto.h"

#include <gtest/gtest.h>

TEST(SomenteDigitos, KeepsOnlyTheDigitsZeroToNine) {
    struct Caso {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"OFTX1.00.33", "10033"},
        {"11.222.333/0001-81", "11222333000181"},
        {"", ""},
        {"abc", ""},
        {"1a2b3", "123"},
        {"²٣4", "4"}, // other digit characters are not "0" to "9"
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SomenteDigitos(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
}

// An empty search text leaves the input unchanged. Each scan resumes after the inserted
// replacement, so "aab" with "ab" replaced by "b" ends as "ab".
TEST(SubstituiTexto, ReplacesEveryOccurrenceFromLeftToRight) {
    struct Caso {
        const char* texto;
        const char* procurado;
        const char* substituto;
        const char* esperado;
    } casos[] = {
        {"12.5", ".", ",", "12,5"},
        {"1.234,5", ".", ",", "1,234,5"},
        {"1.2.3", ".", ",", "1,2,3"},
        {"125", ".", ",", "125"},
        {"", ".", ",", ""},
        {"a.b", ".", "", "ab"},
        {"abc", "", "x", "abc"},
        // A replacement that holds the searched text is not searched again, so it ends.
        {"a.b", ".", "..", "a..b"},
        {"aaa", "a", "aa", "aaaaaa"},
        // Text joined around a replacement is not searched again either ("ab" would come back).
        {"aab", "ab", "b", "ab"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SubstituiTexto(c.texto, c.procurado, c.substituto), QString::fromUtf8(c.esperado))
            << c.texto << " " << c.procurado << " " << c.substituto;
}

// Only case, accents and outer blanks are ignored. A doubled inner blank, a missing apostrophe or
// an extra word still makes the texts differ.
TEST(MesmoTexto, IgnoresCaseAccentsAndOuterBlanksOnly) {
    struct Caso {
        const char* a;
        const char* b;
        bool mesmo;
    } casos[] = {
        {"comercial são joão ltda", "COMERCIAL SÃO JOÃO LTDA", true},
        {"comercial sao joao ltda ", "COMERCIAL SÃO JOÃO LTDA", true},
        {"José d'Ávila", "JOSE D'AVILA", true},
        {"", "", true},
        {"COMERCIAL SAO JOAO", "COMERCIAL SAO JOAO LTDA", false},
        {"JOSE DAVILA", "JOSE D'AVILA", false},
        {"COMERCIAL  SAO JOAO", "COMERCIAL SAO JOAO", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MesmoTexto(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.mesmo) << c.a << " / " << c.b;
}
