/*
 * Tests FieldTextToValue, which turns a field's text into a QVariant according to the TipoCampo of
 * its CampoArquivo. Floating point accepts either separator and raises Erro on failure, while
 * integers fall back to zero. The two date kinds differ in how they report failure, and text is
 * cut to the field's size in characters.
 */
#include "core/FieldTextToValue.h"
#include "core/Erro.h"
#include "support/MensagemErro.h"

#include <QDate>
#include <gtest/gtest.h>

// The messages show the text after every "." has become ",". Both "1.234,5" and "1.234.5" report
// "1,234,5", so a thousands separator is not understood.
TEST(FieldTextToValue, FloatingPointTakesPointOrComma) {
    const CampoArquivo campo{"QTDE", TipoCampo::PontoFlutuante};
    struct Caso {
        const char* texto;
        double esperado;
    } casos[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"-0.25", -0.25}, {"1000", 1000}, {"1,5E-6", 1.5e-6}};
    for (const Caso& c : casos) {
        const QVariant v = FieldTextToValue(c.texto, campo);
        EXPECT_EQ(v.typeId(), QMetaType::Double) << c.texto;
        EXPECT_DOUBLE_EQ(v.toDouble(), c.esperado) << c.texto;
    }
    struct Falha {
        const char* texto;
        const char* mensagem;
    } falhas[] = {
        {"", "'' não é um valor de ponto flutuante válido"},
        {"1.234,5", "'1,234,5' não é um valor de ponto flutuante válido"},
        {"1.234.5", "'1,234,5' não é um valor de ponto flutuante válido"},
        {"abc", "'abc' não é um valor de ponto flutuante válido"},
    };
    for (const Falha& f : falhas)
        EXPECT_EQ(MensagemErro([&] { FieldTextToValue(f.texto, campo); }), QString::fromUtf8(f.mensagem))
            << f.texto;
}

// Out of range for the type counts as invalid: 2147483648 overflows a 32-bit int and 32768 a
// 16-bit one, and each gives 0, while the type's own limits pass.
TEST(FieldTextToValue, IntegersGiveZeroWhenInvalid) {
    struct Caso {
        TipoCampo tipo;
        const char* texto;
        int esperado;
    } casos[] = {
        {TipoCampo::Inteiro, "42", 42},
        {TipoCampo::Inteiro, "-7", -7},
        {TipoCampo::Inteiro, "abc", 0},
        {TipoCampo::Inteiro, "", 0},
        {TipoCampo::Inteiro, "12.5", 0},
        {TipoCampo::Inteiro, "2147483648", 0},
        {TipoCampo::InteiroPequeno, "32767", 32767},
        {TipoCampo::InteiroPequeno, "32768", 0},
        {TipoCampo::InteiroPequeno, "-32768", -32768},
        {TipoCampo::InteiroPequeno, "x1", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FieldTextToValue(c.texto, {"SEQ", c.tipo}).toInt(), c.esperado) << c.texto;
}

TEST(FieldTextToValue, DatesOfTheRestoreAndOfTheImport) {
    const CampoArquivo restauracao{"DATA", TipoCampo::DataRestauracao};
    const CampoArquivo importacao{"DataGeracao", TipoCampo::DataImportacao};
    EXPECT_EQ(FieldTextToValue("05/03/2024", restauracao).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(FieldTextToValue("05/03/2024", importacao).toDate(), QDate(2024, 3, 5));
    // A date-time text keeps its date.
    EXPECT_EQ(FieldTextToValue("05/03/2024 10:30", restauracao).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(FieldTextToValue("05/03/2024 10:30:15", importacao).toDate(), QDate(2024, 3, 5));
    // The time part is checked even though only the date is kept, so hour 25 makes the whole text
    // fail.
    EXPECT_THROW(FieldTextToValue("05/03/2024 25:00", restauracao), Erro);

    // An empty restore date gives a null QDate rather than an error, unlike the import date below.
    const QVariant vazia = FieldTextToValue("", restauracao);
    EXPECT_TRUE(vazia.isNull());
    EXPECT_EQ(vazia.typeId(), QMetaType::QDate);

    // Restore-date errors quote the text. Import-date errors name the field instead, and they also
    // refuse the empty text and the ISO form.
    EXPECT_EQ(MensagemErro([&] { FieldTextToValue("31/02/2024", restauracao); }),
              QString::fromUtf8("'31/02/2024' não é uma data e hora válida"));
    for (const char* texto : {"", "2024-03-05", "31/02/2024"})
        EXPECT_EQ(MensagemErro([&] { FieldTextToValue(texto, importacao); }),
                  QString::fromUtf8("Valor inválido para o campo 'DataGeracao'"))
            << texto;
}

TEST(FieldTextToValue, TextIsKeptAndCutToTheFieldSize) {
    // The size counts characters, not bytes: "AÇÃO" cut to 2 keeps "AÇ".
    EXPECT_EQ(FieldTextToValue("ABCDEF", {"NOME", TipoCampo::Texto, 3}).toString(), "ABC");
    EXPECT_EQ(FieldTextToValue("AB", {"NOME", TipoCampo::Texto, 3}).toString(), "AB");
    // With no size there is no cut, and blanks and the point are kept untouched.
    EXPECT_EQ(FieldTextToValue(" 12.5 ", {"OBS", TipoCampo::Texto}).toString(), " 12.5 ");
    EXPECT_EQ(FieldTextToValue(QString::fromUtf8("AÇÃO"), {"NOME", TipoCampo::Texto, 2}).toString(),
              QString::fromUtf8("AÇ"));
}
