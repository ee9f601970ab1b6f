/*
 * Tests the brand register on a scratch database. inclui gives nothing when it stores a brand, and
 * a refusal (warning flag, text, field to focus) when it won't. lista returns the stored brands.
 * exclui asks for confirmation through the prompter before it checks whether a proposal uses the
 * brand. The prompter hands out queued answers in the order given, so each test queues one answer
 * for each confirmation it expects.
 */
#include "services/CadastroMarca.h"

#include "core/Erro.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

class CadastroMarcaTest : public ::testing::Test {
protected:
    BancoTemporario banco;
    // Declared after banco, and members are built in declaration order, so the database exists
    // when the register is built on it.
    CadastroMarca cadastro{banco.db()};
    ScriptedPrompter prompter;

    void usaEmProposta(const QString& tabela, const QString& marca) {
        QSqlQuery q(banco.db());
        // The table name goes in through arg because a bound value cannot name a table; only the
        // brand goes through a placeholder.
        q.prepare(QStringLiteral("INSERT INTO %1 (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                                 "COD_PRODUTO, SEQ, MARCA) VALUES (2026, '1/2026', '4300100', 1, "
                                 "'11222333000181', 10, 1, :MARCA)")
                      .arg(tabela));
        q.bindValue(":MARCA", marca);
        // An ASSERT in a void helper ends only the helper, so a failed insert is reported while
        // the calling test goes on.
        ASSERT_TRUE(q.exec());
    }
};

// Each refused insertion: a warning naming why, the focus on the description, nothing written.
TEST_F(CadastroMarcaTest, StoresBrandsInUpperCaseAndRefusesRepeats) {
    EXPECT_FALSE(cadastro.inclui("acme"));
    EXPECT_FALSE(cadastro.inclui("D'ÁGUA"));
    const struct {
        QString marca;
        QString recusa;
    } recusas[] = {
        {"ACME", "Esta marca já está cadastrada."},
        {"Acme", "Esta marca já está cadastrada."},
        {"   ", "Informe a descrição da marca."},
        {QString(41, 'A'), "A marca aceita no máximo 40 caracteres."},
    };
    for (const auto& c : recusas) {
        const auto recusa = cadastro.inclui(c.marca);
        ASSERT_TRUE(recusa) << c.marca.toStdString();
        EXPECT_TRUE(recusa->aviso);
        EXPECT_EQ(recusa->texto, c.recusa);
        EXPECT_EQ(recusa->foco, CampoMarca::Descricao);
    }
    // Exactly 40 characters is the longest brand taken; the 41-character one above was refused.
    EXPECT_FALSE(cadastro.inclui(QString(40, 'A')));
    // Sorted, and in upper case: the "acme" given first is listed as ACME.
    EXPECT_EQ(cadastro.lista(), (QStringList{QString(40, 'A'), "ACME", QString::fromUtf8("D'ÁGUA")}));
    EXPECT_TRUE(prompter.boxes().empty());
}

// An older installation or a file may have left a brand in other letters: it is the same brand.
TEST_F(CadastroMarcaTest, ABrandHeldInOtherLettersIsAlreadyRegistered) {
    QSqlQuery q(banco.db());
    ASSERT_TRUE(q.exec("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('Acme')"));
    const auto recusa = cadastro.inclui("acme");
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->texto, "Esta marca já está cadastrada.");
    EXPECT_EQ(cadastro.lista(), QStringList{"Acme"});
}

TEST_F(CadastroMarcaTest, BrandUsedByAProposalBrandRowCannotBeDeleted) {
    ASSERT_FALSE(cadastro.inclui("ACME"));
    usaEmProposta("PRODUTO_MARCA", "ACME");
    prompter.answer({true});
    // The confirmation comes first. Only after Yes is the PRODUTO_MARCA row found, and the refusal
    // is an error rather than a warning, with the brand kept.
    const auto recusa = cadastro.exclui("ACME", prompter);
    ASSERT_TRUE(recusa);
    EXPECT_FALSE(recusa->aviso);
    EXPECT_EQ(recusa->texto, QString::fromUtf8("Esta marca está sendo usada em uma proposta."));
    EXPECT_EQ(prompter.texts(), QStringList{"Deseja realmente excluir?"});
    EXPECT_EQ(cadastro.lista(), QStringList{"ACME"});
}

TEST_F(CadastroMarcaTest, BrandUsedOnlyByAnItemCanBeDeleted) {
    ASSERT_FALSE(cadastro.inclui("ACME"));
    QSqlQuery q(banco.db());
    ASSERT_TRUE(
        q.exec("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
               "CPF_CNPJ, MARCA) VALUES (1, 10, 2026, '1/2026', '4300100', 1, '11222333000181', 'ACME')"));
    // Answering No stops silently and keeps the brand.
    prompter.answer({false, true});
    // The queued false answers this call's confirmation, and the true is left for the next call.
    EXPECT_THROW(cadastro.exclui("ACME", prompter), OperacaoAbortada);
    EXPECT_EQ(cadastro.lista(), QStringList{"ACME"});
    EXPECT_FALSE(cadastro.exclui("ACME", prompter));
    EXPECT_TRUE(cadastro.lista().isEmpty());
}
