// The rules the screen, the export and the reports share, on values alone.
#include "regras/CalculosProposta.h"
#include "core/FormataNumero.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassificaCota, ByThePercentageReserved) {
    const struct {
        std::optional<double> cota;
        const char* letra;
        const char* descricao;
    } casos[] = {
        {100, "E", "Item Exclusivo"},   {25, "R", "Cota Reservada"}, {20, "R", "Cota Reservada"},
        {25.5, "O", "Item Geral"},      {50, "O", "Item Geral"},     {75, "G", "Cota Principal"},
        {99.99, "G", "Cota Principal"}, {0, "O", "Item Geral"},      {std::nullopt, "O", "Item Geral"},
        {101, "O", "Item Geral"},       {-5, "O", "Item Geral"},     {74.99, "O", "Item Geral"}};
    for (const auto& c : casos) {
        const ClasseCota classe = ClassificaCota(c.cota);
        EXPECT_EQ(classe.letra, c.letra) << c.cota.value_or(-1);
        EXPECT_EQ(classe.descricao, c.descricao) << c.cota.value_or(-1);
    }
}

// The lot's discount as the lot report prints it: none without a whole total or a reference.
TEST(DescontoDoLote, AgainstTheReference) {
    const struct {
        std::optional<Dinheiro> total;
        std::optional<double> referencia;
        const char* impresso;
    } casos[] = {
        {Dinheiro::deDouble(850), 1000, "15,00%"},
        {Dinheiro::deDouble(1000), 3000, "66,67%"},
        {Dinheiro::deDouble(1100), 1000, "-10,00%"},
        // Hundredths rounded halves away from zero: 1,505% and -1,005%.
        {Dinheiro::deDouble(984.95), 1000, "1,51%"},
        {Dinheiro::deDouble(1010.05), 1000, "-1,01%"},
        {Dinheiro::deDouble(850), 0, ""},
        {Dinheiro::deDouble(850), std::nullopt, ""},
        {Dinheiro(), 1000, ""},
        {std::nullopt, 1000, ""},
        // A reference that is zero at the four decimals the values are kept with is none.
        {Dinheiro::deDouble(850), 0.00004, ""},
    };
    for (const auto& c : casos) {
        const std::optional<double> desconto = DescontoDoLote(c.total, c.referencia);
        EXPECT_EQ(desconto ? FormataNumero(*desconto, "0.00%") : QString(), c.impresso)
            << c.referencia.value_or(-1);
    }
}

TEST(TipoCotaDoLote, ByTheStoredCode) {
    EXPECT_EQ(TipoCotaDoLote(1), "GERAL");
    EXPECT_EQ(TipoCotaDoLote(2), "RESERVADO");
    EXPECT_EQ(TipoCotaDoLote(3), "");
    EXPECT_EQ(TipoCotaDoLote(std::nullopt), "");
}

} // namespace
