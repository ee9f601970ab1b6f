/*
 * Checks that NomeArquivoReadequacao builds the name from the process number, year and supplier
 * document, turning the slash in "15/2024" into a dash.
 */
#include "services/NomeArquivoProposta.h"

#include <gtest/gtest.h>

TEST(NomeArquivoReadequacao, NamesTheProcessYearAndSupplierWithoutForbiddenCharacters) {
    EXPECT_EQ(NomeArquivoReadequacao({2024, "15", "4205407", 3, "12345678000195"}),
              "ReadequaProcLote15-2024-Fornec12345678000195vOFTX1.00.33.xml");
    EXPECT_EQ(NomeArquivoReadequacao({2024, "15/2024", "4205407", 3, "123.456.789-09"}),
              "ReadequaProcLote15-2024-2024-Fornec123.456.789-09vOFTX1.00.33.xml");
}
