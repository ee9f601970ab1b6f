/*
 * Tests ArredondaDecimais and Dinheiro, an amount held as a whole number of ten-thousandths.
 */
#include "core/Arredondamento.h"
#include "core/Dinheiro.h"
#include "core/Erro.h"

#include <gtest/gtest.h>

// A value rounds up once the remainder past the last kept decimal reaches 0.49, not 0.5. At 0
// decimals 12.49 gives 13 and 12.48 gives 12. At 2 decimals 1.2345 leaves 0.45 and gives 1.23.
// Negative values mirror positive ones.
TEST(ArredondaDecimais, RoundsWithTheThresholdOfFortyNineHundredths) {
    struct Caso {
        int decimais;
        double valor;
        double esperado;
    } casos[] = {
        {4, 123.456789, 123.4568},
        {2, 1.23495, 1.24},
        {2, -1.23495, -1.24},
        {2, 1.2345, 1.23},
        {0, 12.5, 13},
        {4, 0, 0},
        {2, 0.00495, 0.01},
        {2, 0.0048, 0},
        {0, 12.49, 13},
        {0, 12.48, 12},
        {2, 1234567.891, 1234567.89},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(ArredondaDecimais(c.decimais, c.valor), c.esperado) << c.decimais << " " << c.valor;
}

TEST(Dinheiro, ConvertsToTheNearestTenThousandth) {
    EXPECT_EQ(Dinheiro::deDouble(1.23456).dezMilesimos(), 12346);
    EXPECT_EQ(Dinheiro::deDouble(-2.5).dezMilesimos(), -25000);
    // The double 0.1 + 0.2 lies just above 0.3 yet still gives exactly 3000.
    EXPECT_EQ(Dinheiro::deDouble(0.1 + 0.2).dezMilesimos(), 3000);
}

TEST(Dinheiro, ItemLinesAreRoundedBeforeTheSum) {
    // 2.5 × 3.3333 = 8.33325, which is 83332.5 ten-thousandths and rounds to 83333. Adding 33333
    // for the second line gives 116666.
    const Dinheiro preco = Dinheiro::deDouble(3.3333);
    Dinheiro total = ProdutoArredondado(Dinheiro::deDouble(2.5), preco);
    total += ProdutoArredondado(Dinheiro::deDouble(1), preco);
    EXPECT_EQ(total.dezMilesimos(), 116666);
}

TEST(Dinheiro, ProductIsRoundedInExtendedPrecision) {
    // 0.01 x 0.9049 = 0.009049: the scaled remainder 90.49 reaches the threshold only when the
    // product is not first brought down to a double.
    EXPECT_EQ(ProdutoArredondado(Dinheiro::deDouble(0.01), Dinheiro::deDouble(0.9049)).dezMilesimos(), 91);
    EXPECT_EQ(ProdutoArredondado(Dinheiro::deDouble(-2), Dinheiro::deDouble(1.23456)).dezMilesimos(), -24692);
}

TEST(Dinheiro, OutOfRangeAmountIsRefused) {
    // 9e14 is 9e18 ten-thousandths, still inside a 64-bit integer, while 1e15 would be 1e19 and is
    // refused. ArredondaDecimais returns 1e20 unchanged.
    EXPECT_THROW(Dinheiro::deDouble(1e15), Erro);
    EXPECT_EQ(Dinheiro::deDouble(9e14).dezMilesimos(), 9000000000000000000LL);
    EXPECT_DOUBLE_EQ(ArredondaDecimais(2, 1e20), 1e20);
}

TEST(Dinheiro, SumsManyCentsExactly) {
    // A thousand additions of 0.1 give exactly 100, with no floating-point drift.
    Dinheiro total;
    for (int i = 0; i < 1000; ++i)
        total += Dinheiro::deDouble(0.1);
    EXPECT_EQ(total, Dinheiro::deDezMilesimos(1000000));
}
