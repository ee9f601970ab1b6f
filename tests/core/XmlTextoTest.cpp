/*
 * Tests XmlValueLine, which writes one element line indented six blanks per level without escaping
 * its value. It also tests DecodeEntities, which decodes a fixed table of named entities in
 * Windows-1252 bytes and leaves any other reference as written.
 */
#include "core/XmlTexto.h"
#include "core/Cp1252.h"

#include <gtest/gtest.h>

TEST(XmlValueLine, IndentsSixBlanksPerLevelAndKeepsTheValue) {
    EXPECT_EQ(XmlValueLine("Seq", "0AFF", 2), QByteArray(12, ' ') + "<Seq>0AFF</Seq>");
    EXPECT_EQ(XmlValueLine("Seq", "0AFF", 1), "      <Seq>0AFF</Seq>");
    EXPECT_EQ(XmlValueLine("Seq", "0AFF", 0), "<Seq>0AFF</Seq>");
    EXPECT_EQ(XmlValueLine("NOME", "", 1), "      <NOME></NOME>");
    EXPECT_EQ(XmlValueLine("A", "x<&>y", 0), "<A>x<&>y</A>");
}

// Names are case-sensitive, and numeric references and names outside the table are kept.
// "&amp;lt;" becomes "<", but "&amp;amp;" only drops to "&amp;", so a second "&amp;" left by the
// first is not decoded again.
TEST(DecodeEntities, DecodesTheTableAndLeavesOtherReferences) {
    struct Caso {
        const char* texto;
        const char* esperado; // UTF-8 here, Windows-1252 in and out
    } casos[] = {
        {"P&amp;D", "P&D"},
        {"&Ccedil;&Atilde;O", "ÇÃO"},
        {"&lt;a&gt; &quot;b&quot; &apos;c&apos;", "<a> \"b\" 'c'"},
        {"&yuml; &#231; &#xE9; &nbsp; &euro;", "&yuml; &#231; &#xE9; &nbsp; &euro;"},
        {"&Aacute;&aacute;", "Áá"},
        {"&AACUTE;", "&AACUTE;"},
        {"&amp;lt;", "<"},
        {"&amp;eacute;", "é"},
        {"&amp;amp;", "&amp;"},
        {"&reg; &copy;", "® ©"},
        {"&times; &divide;", "&times; &divide;"},
        {"sem entidades", "sem entidades"},
        {"&", "&"},
    };
    // Cases are written in UTF-8 and pass through Cp1252 both ways, since DecodeEntities works on
    // Windows-1252 bytes.
    for (const Caso& c : casos)
        EXPECT_EQ(Cp1252::toUnicode(DecodeEntities(Cp1252::fromUnicode(QString::fromUtf8(c.texto)))),
                  QString::fromUtf8(c.esperado))
            << c.texto;
}

// nomes lists the codes 192 to 254 in order, with nullptr at 215 and 247. The static_assert pins
// the count at 63 so that each index equals the code minus 192.
TEST(DecodeEntities, KnowsEveryLetterOfLatin1) {
    const char* nomes[] = {"Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil",
                           "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",
                           "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",  nullptr,
                           "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN", "szlig",
                           "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig", "ccedil",
                           "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc", "iuml",
                           "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",  nullptr,
                           "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn"};
    static_assert(std::size(nomes) == 254 - 192 + 1);
    for (int codigo = 192; codigo <= 254; ++codigo) {
        const char* nome = nomes[codigo - 192];
        if (!nome) // × and ÷ are not letters
            continue;
        const QByteArray entidade = QByteArray("x&") + nome + ";y";
        // Each decoded letter must be the single byte of its code, and x and y around it must be
        // untouched.
        EXPECT_EQ(DecodeEntities(entidade), QByteArray("x") + char(codigo) + "y") << nome;
    }
}
