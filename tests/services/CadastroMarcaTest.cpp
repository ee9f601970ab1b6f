#include "services/CadastroMarca.h"

#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

class CadastroMarcaTest : public ::testing::Test {
protected:
    BancoTemporario banco;
    CadastroMarca cadastro{banco.db()};
    ScriptedPrompter prompter;

    void usaEmProposta(const QString& tabela, const QString& marca) {
        QSqlQuery q(banco.db());
        q.prepare(QStringLiteral("INSERT INTO %1 (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                                 "COD_PRODUTO, SEQ, MARCA) VALUES (2026, '1/2026', '4300100', 1, "
                                 "'11222333000181', 10, 1, :MARCA)")
                      .arg(tabela));
        q.bindValue(":MARCA", marca);
        ASSERT_TRUE(q.exec());
    }
};

TEST_F(CadastroMarcaTest, StoresBrandsInUpperCaseAndRefusesRepeats) {
    EXPECT_TRUE(cadastro.inclui("acme", prompter));
    EXPECT_FALSE(cadastro.inclui("ACME", prompter));
    EXPECT_FALSE(cadastro.inclui("Acme", prompter));
    EXPECT_TRUE(cadastro.inclui("D'ÁGUA", prompter));
    EXPECT_EQ(cadastro.lista(), (QStringList{"ACME", QString::fromUtf8("D'ÁGUA")}));
    EXPECT_EQ(prompter.texts(), (QStringList{QString::fromUtf8("Esta marca já está cadastrada."),
                                             QString::fromUtf8("Esta marca já está cadastrada.")}));
}

TEST_F(CadastroMarcaTest, BrandUsedByAProposalBrandRowCannotBeDeleted) {
    ASSERT_TRUE(cadastro.inclui("ACME", prompter));
    usaEmProposta("PRODUTO_MARCA", "ACME");
    prompter.answer({true});
    EXPECT_FALSE(cadastro.exclui("ACME", prompter));
    EXPECT_EQ(prompter.texts(),
              (QStringList{"Deseja realmente excluir?",
                           QString::fromUtf8("Esta marca está sendo usada em uma proposta.")}));
    EXPECT_EQ(cadastro.lista(), QStringList{"ACME"});
}

TEST_F(CadastroMarcaTest, BrandUsedOnlyByAnItemCanBeDeleted) {
    ASSERT_TRUE(cadastro.inclui("ACME", prompter));
    QSqlQuery q(banco.db());
    ASSERT_TRUE(
        q.exec("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
               "CPF_CNPJ, MARCA) VALUES (1, 10, 2026, '1/2026', '4300100', 1, '11222333000181', 'ACME')"));
    prompter.answer({false, true});
    EXPECT_FALSE(cadastro.exclui("ACME", prompter));
    EXPECT_EQ(cadastro.lista(), QStringList{"ACME"});
    EXPECT_TRUE(cadastro.exclui("ACME", prompter));
    EXPECT_TRUE(cadastro.lista().isEmpty());
}
