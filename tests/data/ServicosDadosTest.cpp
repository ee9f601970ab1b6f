/*
 * Tests the data services: item totals from quantity lines, finding a supplier's document by exact
 * name, and reading a record's flag field. The fixture fills a temporary database with three
 * quantity lines and two suppliers, one of whose names holds an apostrophe.
 */
#include "support/BancoTemporario.h"

#include "core/Erro.h"
#include "data/CampoMarcado.h"
#include "data/ChaveProposta.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "data/DocumentoFornecedor.h"
#include "data/TotalItem.h"

#include <QSqlField>
#include <gtest/gtest.h>

class ServicosDados : public ::testing::Test {
protected:
    void SetUp() override {
        // Two lines share 3 and 501 (quantities 2.5 and 1); the third has 4 in that column, so no
        // total for 3 picks it up.
        RodaSql(banco.arquivo(),
                "INSERT INTO LIC_PRODUTO_QTDE VALUES (1, 3, 501, 2024, '7/2024', '4205407', 3, "
                "'52998224725', 2.5),"
                " (2, 3, 501, 2024, '7/2024', '4205407', 3, '52998224725', 1),"
                " (1, 4, 501, 2024, '7/2024', '4205407', 3, '52998224725', 1000);"
                "INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('52998224725', 'José d''Ávila', 1),"
                " ('12345678000195', 'Papelaria Central', 2);");
    }
    BancoTemporario banco;
};

// The price is 3.3333. The 2.5 line gives 8.33325, counted as 8.3333, and the line of 1 gives
// 3.3333, so the total is 11.6666 (116666 ten-thousandths).
TEST_F(ServicosDados, TotalItemRoundsEachLineBeforeSumming) {
    QSqlQuery q = PreparaConsultaQuantidades(BancoOfertix());
    const Dinheiro preco = Dinheiro::deDezMilesimos(33333);
    EXPECT_EQ(TotalItem(q, {2024, "7/2024", "4205407", 3, "52998224725"}, 3, 501, preco),
              Dinheiro::deDezMilesimos(116666));
    // The same query again, for an item without lines and for another proposal.
    EXPECT_EQ(TotalItem(q, {2024, "7/2024", "4205407", 3, "52998224725"}, 9, 501, preco), Dinheiro());
    // A document with no lines gives a zero total, not an error.
    EXPECT_EQ(TotalItem(q, {2024, "7/2024", "4205407", 3, "00000000000"}, 3, 501, preco), Dinheiro());
    // The list overload takes the quantities directly (2.5 and 1) and must agree with the query
    // version. An empty list gives zero.
    EXPECT_EQ(TotalItem({Dinheiro::deDezMilesimos(25000), Dinheiro::deDezMilesimos(10000)}, preco),
              Dinheiro::deDezMilesimos(116666));
    EXPECT_EQ(TotalItem({}, preco), Dinheiro());
}

// Only the stored spelling finds the document. A change of case, a trailing space, a missing
// accent, or a name made of quotes and an OR clause all throw Erro with the same message.
TEST_F(ServicosDados, DocumentoFornecedorNeedsTheExactName) {
    EXPECT_EQ(DocumentoFornecedor(BancoOfertix(), "José d'Ávila"), "52998224725");
    EXPECT_EQ(DocumentoFornecedor(BancoOfertix(), "Papelaria Central"), "12345678000195");
    for (const QString& nome :
         QStringList{"papelaria central", "Papelaria Central ", "José d'avila", "x' OR '1'='1"}) {
        try {
            DocumentoFornecedor(BancoOfertix(), nome);
            // Reached only when the lookup returned instead of throwing.
            ADD_FAILURE() << nome.toStdString();
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), "Selecione Corretamente o Fornecedor!");
        }
    }
}

// Only a value equal to 1, integer or real, counts as marked. 2, 0, NULL, text "S" and a missing
// field do not, and field names match ignoring case ("um_real").
TEST(CampoMarcado, OnlyOneIsMarked) {
    QSqlRecord r;
    const std::pair<const char*, QVariant> campos[] = {{"UM", 1},   {"UM_REAL", 1.0},      {"DOIS", 2},
                                                       {"ZERO", 0}, {"VAZIO", QVariant()}, {"TEXTO", "S"}};
    for (const auto& [nome, valor] : campos) {
        // A null QVariant has no type of its own, so the field is declared as int to hold it.
        QSqlField f(nome, valor.isValid() ? valor.metaType() : QMetaType::fromType<int>());
        f.setValue(valor);
        r.append(f);
    }
    EXPECT_TRUE(CampoMarcado(r, "UM"));
    EXPECT_TRUE(CampoMarcado(r, "um_real"));
    EXPECT_FALSE(CampoMarcado(r, "DOIS"));
    EXPECT_FALSE(CampoMarcado(r, "ZERO"));
    EXPECT_FALSE(CampoMarcado(r, "VAZIO"));
    EXPECT_FALSE(CampoMarcado(r, "TEXTO"));
    EXPECT_FALSE(CampoMarcado(r, "AUSENTE"));
}
