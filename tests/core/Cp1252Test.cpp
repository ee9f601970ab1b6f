/*
 * Tests the conversion between Windows-1252 bytes and QString, and CortaTexto.
 */
#include "core/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Each of the 256 byte values must come back unchanged after the round trip.
    EXPECT_EQ(Cp1252::fromUnicode(Cp1252::toUnicode(all)), all);
}

TEST(Cp1252, MapsTheWindowsRangeAndLatin1) {
    EXPECT_EQ(Cp1252::toUnicode("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(Cp1252::toUnicode("CONSTRU\xC7\xC3O"), QString::fromUtf8("CONSTRUÇÃO"));
    EXPECT_EQ(Cp1252::fromUnicode(QString::fromUtf8("ação €")), QByteArray("a\xE7\xE3o \x80"));
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks) {
    // One '?' is written for each character the code page lacks.
    EXPECT_EQ(Cp1252::fromUnicode(QString::fromUtf8("日本")), QByteArray("??"));
}

TEST(CortaTexto, CutsToWidth) {
    EXPECT_EQ(CortaTexto("ABCDEF", 3), "ABC");
    EXPECT_EQ(CortaTexto("AB", 3), "AB");
}
