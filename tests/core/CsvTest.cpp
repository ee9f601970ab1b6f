/*
 * Tests the semicolon-separated CSV writer and reader, the protection of text a spreadsheet would
 * run as a formula, and two number readers. LeNumeroDigitado reads typed amounts. LeNumeroCsv also
 * refuses dotted numbers that could be thousands. Each record carries the line it starts on,
 * counted as a text editor shows them.
 */
#include "core/Csv.h"
#include "core/Erro.h"
#include "core/NumeroDigitado.h"

#include <gtest/gtest.h>

TEST(Csv, QuotesOnlyWhatNeedsIt) {
    // A field is quoted only when it contains a semicolon, a quote or a line break, and inner
    // quotes are doubled. An empty field stays bare, and each line ends in "\r\n".
    EXPECT_EQ(LinhaCsv({"a", "b;c", "diz \"oi\"", "duas\nlinhas", ""}),
              "a;\"b;c\";\"diz \"\"oi\"\"\";\"duas\nlinhas\";\r\n");
}

TEST(Csv, ReadsBackWhatItWrites) {
    const QStringList campos = {"1", "PARAFUSO; 3\" \"SEXTAVADO\"", "linha1\r\nlinha2", "", "fim"};
    // The extra "\n" makes a blank line, which the reader skips.
    const QString texto = LinhaCsv({"x"}) + LinhaCsv(campos) + "\n" + LinhaCsv({"y", "z"});
    const std::vector<RegistroCsv> r = LeCsv(texto);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].campos, campos);
    EXPECT_EQ(r[1].linha, 2);
    // The quoted line break counts, and the blank line is skipped.
    EXPECT_EQ(r[2].linha, 5);
    EXPECT_EQ(r[2].campos, QStringList({"y", "z"}));
}

TEST(Csv, UnclosedQuoteIsRefused) {
    // A quote that never closes is refused rather than taking in the rest of the text.
    EXPECT_THROW(LeCsv("a;b\r\n\"c;d\r\n"), Erro);
}

TEST(NumeroDigitado, BrazilianAndPlainDecimalPoint) {
    const struct {
        const char* texto;
        std::optional<double> valor;
    } aceitos[] = {{"1.234,56", 1234.56},
                   {"1234,56", 1234.56},
                   {"1234.56", 1234.56},
                   {" 12,5 ", 12.5},
                   {"1.234.567", 1234567},
                   {"0,0001", 0.0001},
                   {"-3", -3},
                   {"", std::nullopt},
                   {"1.234", 1.234},
                   {",5", 0.5},
                   {"-,5", -0.5},
                   {"+1.234,5", 1234.5},
                   {".5", 0.5},
                   {"5.", 5},
                   {"-12.5", -12.5},
                   {"7", 7}};
    for (const auto& c : aceitos)
        EXPECT_EQ(LeNumeroDigitado(c.texto), c.valor) << c.texto;
    for (const char* recusado :
         {"1,234.56", "12a", "1.23,4.5", "1,2,3", "R$ 10", "1.2345,6", "abc", "1e5", "-", ".", ",", "1,",
          "+-1", "1..2", "1.23.456", "1 2", "١٢",
          // Beyond what a double holds.
          "1.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000"
          ".000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000"
          ".000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000"
          ".000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000"
          ".000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000"
          ".000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000,5"}) {
        // Every refusal, including one beyond what a double holds, gives the same message with
        // both accepted forms.
        try {
            LeNumeroDigitado(recusado);
            ADD_FAILURE() << recusado;
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(),
                      QStringLiteral("'%1' não é um número válido: use 1.234,56 ou 1234.56.").arg(recusado));
        }
    }
}

TEST(Csv, CountsLinesAsATextEditorShowsThem) {
    const struct {
        QString texto;
        std::vector<int> linhas;
    } casos[] = {
        {"a\rb;\"um\rdois\rtres\"\rc\r", {1, 2, 5}},
        {"a\r\nb;\"um\r\ndois\"\r\n\r\nc", {1, 2, 5}},
        {"a\nb;\"um\ndois\ntres\"\nc\n", {1, 2, 5}},
        {"a\r\"x\n\r\ny\ry\"\r\rc", {1, 2, 7}},
    };
    for (const auto& c : casos) {
        std::vector<int> linhas;
        for (const RegistroCsv& r : LeCsv(c.texto))
            linhas.push_back(r.linha);
        EXPECT_EQ(linhas, c.linhas) << c.texto.toStdString();
    }
    // The line breaks stay in the field as they were.
    EXPECT_EQ(LeCsv("\"um\rdois\r\ntres\"")[0].campos, QStringList{"um\rdois\r\ntres"});
}

TEST(Csv, TextsThatWouldRunAsFormulasAreWrittenAsTextAndReadBackExactly) {
    const struct {
        QString texto, campo;
    } casos[] = {
        {"=1+2*3", "\"'=1+2*3\""},
        {"+55 48", "\"'+55 48\""},
        {"-A", "\"'-A\""},
        {"@SOMA(A1)", "\"'@SOMA(A1)\""},
        {"\tTAB", "\"'\tTAB\""},
        {"'=A", "\"''=A\""},
        {"=A;B", "\"'=A;B\""},
        {"'A", "\"'A\""},
        {"A=B", "A=B"},
        {"", ""},
    };
    for (const auto& c : casos) {
        const QString campo = CampoCsv(ProtegeTextoCsv(c.texto));
        EXPECT_EQ(campo, c.campo) << c.texto.toStdString();
        const std::vector<RegistroCsv> lido = LeCsv(LinhaCsv({ProtegeTextoCsv(c.texto), "x"}));
        ASSERT_EQ(lido.size(), 1u);
        EXPECT_EQ(TextoDeCampoCsv(lido[0].campos[0]), c.texto) << c.texto.toStdString();
    }
    // A sheet typed by hand: the mark comes off only before a formula character.
    EXPECT_EQ(TextoDeCampoCsv("'=A"), "=A");
    EXPECT_EQ(TextoDeCampoCsv("'ABC"), "'ABC");
}

TEST(Csv, NumberWhoseDotsCouldBeThousandsIsAmbiguous) {
    const struct {
        const char* texto;
        std::optional<double> valor;
    } aceitos[] = {{"12.5", 12.5}, {"1.234,5", 1234.5},    {"1234.00", 1234}, {"1.2345", 1.2345},
                   {"0.50", 0.5},  {"1234,567", 1234.567}, {" 7 ", 7},        {"", std::nullopt}};
    for (const auto& c : aceitos)
        EXPECT_EQ(LeNumeroCsv(c.texto), c.valor) << c.texto;
    // A dot followed by exactly three digits and no comma could be thousands, as in "1.234",
    // "12.500" and "1234.567", so the reader refuses it. The message quotes the trimmed text.
    for (const char* ambiguo : {"1.234", " 1.234 ", "-1.234", "12.500", "1.234.567", "1234.567"}) {
        try {
            LeNumeroCsv(ambiguo);
            ADD_FAILURE() << ambiguo;
        } catch (const Erro& e) {
            EXPECT_TRUE(e.mensagem().contains("use 1.234,00 ou 1234.00")) << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("'%1'").arg(QString(ambiguo).trimmed())))
                << e.mensagem().toStdString();
        }
    }
    // Anything else keeps the typed-number refusal.
    EXPECT_THROW(LeNumeroCsv("1,2,3"), Erro);
}
