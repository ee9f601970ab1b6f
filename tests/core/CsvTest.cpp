#include "core/Csv.h"
#include "core/Erro.h"
#include "core/NumeroDigitado.h"

#include <gtest/gtest.h>

TEST(Csv, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(LinhaCsv({"a", "b;c", "diz \"oi\"", "duas\nlinhas", ""}),
              "a;\"b;c\";\"diz \"\"oi\"\"\";\"duas\nlinhas\";\r\n");
}

TEST(Csv, ReadsBackWhatItWrites) {
    const QStringList campos = {"1", "PARAFUSO; 3\" \"SEXTAVADO\"", "linha1\r\nlinha2", "", "fim"};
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
                   {"7", 7}};
    for (const auto& c : aceitos)
        EXPECT_EQ(LeNumeroDigitado(c.texto), c.valor) << c.texto;
    for (const char* recusado : {"1,234.56", "12a", "1.23,4.5", "1,2,3", "R$ 10", "1.2345,6", "abc", "1e5"}) {
        try {
            LeNumeroDigitado(recusado);
            ADD_FAILURE() << recusado;
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(),
                      QStringLiteral("'%1' não é um número válido: use 1.234,56 ou 1234.56.").arg(recusado));
        }
    }
}
