#include "support/BancoTemporario.h"

#include "data/marcas/CatalogoMarcas.h"

#include <gtest/gtest.h>

// One brand rule for the register, the imports and the entry screen: letters aside, a name is the
// brand the catalogue holds; the very letters win when it holds both.
TEST(CatalogoMarcas, FindsABrandInAnyLettersAndAddsItOnlyOnce) {
    BancoTemporario banco;
    Executa("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('ACME'), ('Acme'), ('Boa Marca')");
    CatalogoMarcas catalogo(banco.db());
    const struct {
        QString marca;
        std::optional<QString> cadastrada;
    } casos[] = {{"ACME", "ACME"},   {"Acme", "Acme"}, {"acme", "ACME"}, {"BOA MARCA", "Boa Marca"},
                 {"BOA MARCA ", {}}, {"OUTRA", {}},    {"", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marca.toStdString());
        EXPECT_EQ(catalogo.cadastrada(c.marca), c.cadastrada);
        EXPECT_EQ(catalogo.acrescenta(c.marca), !c.cadastrada && !c.marca.isEmpty());
        EXPECT_EQ(catalogo.acrescenta(c.marca), false);
    }
    EXPECT_EQ(ListaMarcas(banco.db()), QStringList({"ACME", "Acme", "BOA MARCA ", "Boa Marca", "OUTRA"}));
}
