/*
 * Tests TOfertixLib, the schema helper, against a fresh temporary database. They cover how each
 * type code is spelled in SQL, the lookups of tables, columns, widths and indexes, and how
 * failures reach the prompter. They also check that key changes and widening rebuild a table
 * without losing rows, columns or indexes. The fixture builds BancoTemporario first, then in SetUp
 * constructs the library on kConexaoOfertix with the scripted prompter p, whose recorded texts and
 * boxes the tests inspect.
 */
#include "support/BancoTemporario.h"

#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "data/Esquema.h"
#include "data/OfertixLib.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

// With width 40, precision 15 and scale 2 passed for every code, the table shows which codes use
// the width (CHARACTER, VARCHAR, BYTES), which use precision and scale (DECIMAL, NUMERIC, FLOAT,
// BLOB) and which use neither.
TEST(OfertixLib, TipoSQLSpellsEveryCode) {
    const std::pair<int, const char*> casos[] = {
        {kSmallint, "SMALLINT"},     {kInteger, "INTEGER"},   {kDecimal, "DECIMAL(15,2)"},
        {kNumeric, "NUMERIC(15,2)"}, {kFloat, "FLOAT(15,2)"}, {kCharacter, "CHARACTER(40)"},
        {kVarchar, "VARCHAR(40)"},   {kDate, "DATE"},         {kBoolean, "BOOLEAN"},
        {kBlob, "BLOB(15,2)"},       {kTime, "TIME"},         {kTimestamp, "TIMESTAMP"},
        {kMoney, "MONEY"},           {kAutoinc, "AUTOINC"},   {kBytes, "BYTES(40)"},
    };
    // The code is streamed into a failure, so a wrong spelling names its type code.
    for (const auto& [codigo, texto] : casos)
        EXPECT_EQ(TOfertixLib::TipoSQL(codigo, 40, 15, 2), texto) << codigo;
}

// lib is declared last, so it is destroyed before the prompter and the database it was built with.
class OfertixLibBanco : public ::testing::Test {
protected:
    void SetUp() override { lib.emplace(kConexaoOfertix, p); }
    BancoTemporario banco;
    ScriptedPrompter p;
    std::optional<TOfertixLib> lib;
};

// Column and index names match ignoring letter case ("desc_produto", "lote"). A text column gives
// its declared width, the numeric SEQ gives 0 and a missing column gives -1. None of these reads
// may show a box.
TEST_F(OfertixLibBanco, ReadsTablesColumnsWidthsAndIndexes) {
    EXPECT_TRUE(lib->TabelaExiste("LIC_PRODUTO"));
    EXPECT_FALSE(lib->TabelaExiste("LIC_PRODUTO_X"));
    EXPECT_TRUE(lib->CampoExiste("LIC_PRODUTO", "desc_produto"));
    EXPECT_FALSE(lib->CampoExiste("LIC_PRODUTO", "DESCRICAO"));
    EXPECT_FALSE(lib->CampoExiste("NADA", "DESC_PRODUTO"));
    EXPECT_EQ(lib->TamanhoCampo("LIC_PRODUTO", "DESC_PRODUTO"), 250);
    EXPECT_EQ(lib->TamanhoCampo("LIC_PRODUTO_QTDE", "PROCESSO"), 30);
    EXPECT_EQ(lib->TamanhoCampo("LIC_PRODUTO", "SEQ"), 0);
    EXPECT_EQ(lib->TamanhoCampo("LIC_PRODUTO", "NADA"), -1);
    EXPECT_TRUE(lib->IndiceExiste("LIC_PRODUTO", "Sequencia1"));
    EXPECT_TRUE(lib->IndiceExiste("LIC_PRODUTO", "lote"));
    EXPECT_FALSE(lib->IndiceExiste("LIC_PRODUTO", ""));
    EXPECT_FALSE(lib->IndiceExiste("LOTE", "Lote"));
    EXPECT_TRUE(p.boxes().empty());
}

// The widths the readers cut to and the screens and the command line limit to are the ones the
// database declares.
TEST_F(OfertixLibBanco, EveryWidthOfTheStructureIsTheDeclaredOne) {
    // Every column of every schema table is checked, so the widths in Esquema must track the
    // database's declarations.
    for (const QString& tabela : Esquema::tabelas())
        for (const Esquema::Coluna& c : Esquema::colunas(tabela)) {
            // Only VARCHAR and CHAR count as text, so every other type must report width 0 from
            // both sides.
            const bool texto = qstrcmp(c.tipo, "VARCHAR") == 0 || qstrcmp(c.tipo, "CHAR") == 0;
            // Numbers declare a precision, not a width: only text columns have one.
            EXPECT_EQ(texto ? lib->TamanhoCampo(tabela, c.nome) : 0, Esquema::largura(tabela, c.nome))
                << tabela.toStdString() << "." << c.nome;
            EXPECT_EQ(texto, Esquema::largura(tabela, c.nome) > 0) << tabela.toStdString() << "." << c.nome;
        }
    EXPECT_EQ(Esquema::largura("FORNECEDOR", "NOME"), 40);
    EXPECT_EQ(Esquema::largura("COMMARCA", "MAR_A_DES"), 40);
    // An unknown column is an error, not a zero width.
    EXPECT_THROW(Esquema::largura("FORNECEDOR", "NADA"), std::invalid_argument);
}

// Only the first two failures add a text to p: the engine's own wording for a repeated column and
// an existing table. The index and column-removal failures return false without adding one.
TEST_F(OfertixLibBanco, FailuresShowTheEngineTextAndReturnFalse) {
    EXPECT_FALSE(lib->IncluiCampo("LOTE", "DESC_LOTE", kVarchar, 60, 0, 0, "NULL"));
    EXPECT_FALSE(lib->ExecutaSQL("CREATE TABLE LOTE (X SMALLINT)"));
    EXPECT_FALSE(lib->IncluiIndice("LIC_PRODUTO", 0, "ANO;SEQ", "Chave"));
    EXPECT_FALSE(lib->ExcluiCampo("LIC_PRODUTO", "NADA"));
    EXPECT_EQ(p.texts(), QStringList({"duplicate column name: DESC_LOTE", "table LOTE already exists"}));
}

// The two rows differ only in ITE_SUB_ITEM and carry an apostrophe and an accented letter, so the
// rebuild must copy text as is.
TEST_F(OfertixLibBanco, KeyChangesRebuildTheTableKeepingRowsAndIndexes) {
    RodaSql(banco.arquivo(), "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
                             "RED_GESTORA, CPF_CNPJ, ITE_SUB_ITEM, MARCA) VALUES "
                             "(1, 7, 2024, '1/24', '4205407', 1, '1', 'a', 'Dona''s'), "
                             "(1, 7, 2024, '1/24', '4205407', 1, '1', 'b', 'Ática')");
    // Indexes and columns are captured before any change, so the end of the test can prove the
    // rebuild restored them unchanged.
    const QStringList indices = Indices("LIC_PRODUTO");
    const QStringList colunas = Colunas("LIC_PRODUTO");
    const QString linhas = "SELECT ITE_SUB_ITEM, MARCA FROM LIC_PRODUTO ORDER BY 1";

    EXPECT_TRUE(lib->ExcluiChavePrimaria("LIC_PRODUTO"));
    EXPECT_TRUE(Chave("LIC_PRODUTO").isEmpty());
    // Dropping a key that is already gone fails and shows "não tem chave primária".
    EXPECT_FALSE(lib->ExcluiChavePrimaria("LIC_PRODUTO"));
    // Both rows agree on every one of these columns, so this key would be repeated. The call
    // fails, shows the program's duplicate message, and leaves the table without a key.
    EXPECT_FALSE(lib->IncluiIndice("LIC_PRODUTO", kIndicePrimario,
                                   "SEQ;ANO;PROCESSO;COD_MUNICIPIO;RED_GESTORA;CPF_CNPJ;"
                                   "COD_PRODUTO",
                                   ""));
    EXPECT_TRUE(Chave("LIC_PRODUTO").isEmpty());
    // Adding ITE_SUB_ITEM ('a' versus 'b') makes each row unique, so this key is accepted.
    EXPECT_TRUE(lib->IncluiIndice("LIC_PRODUTO", kIndicePrimario, "SEQ;COD_PRODUTO;ITE_SUB_ITEM", ""));
    EXPECT_EQ(Chave("LIC_PRODUTO"), QStringList({"SEQ", "COD_PRODUTO", "ITE_SUB_ITEM"}));

    ASSERT_EQ(p.texts().size(), 2);
    EXPECT_EQ(p.texts()[0], "A tabela LIC_PRODUTO não tem chave primária.");
    // The rows that break the new key are told in the program's words, not the engine's.
    EXPECT_EQ(p.texts()[1], "Há registros repetidos onde o banco de dados aceita um só; nada foi gravado.");
    EXPECT_EQ(Indices("LIC_PRODUTO"), indices);
    EXPECT_EQ(Colunas("LIC_PRODUTO"), colunas);
    EXPECT_EQ(Linhas(linhas), QStringList({"a|Dona's", "b|Ática"}));
}

// Widening DESC_LOTE to 250 must leave it as the last column, keep its text with the quote and
// accents, and leave no column named DESC_LOTE_NEW.
TEST_F(OfertixLibBanco, WideningMovesTheColumnLastAndKeepsItsText) {
    RodaSql(banco.arquivo(),
            "INSERT INTO LOTE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, NRO_LOTE, DESC_LOTE, "
            "CPF_CNPJ) VALUES (2024, '1/24', '4205407', 1, 1, 'Pães d''água', '1')");
    EXPECT_TRUE(lib->RedimensionaCampo("LOTE", "DESC_LOTE"));
    EXPECT_EQ(Colunas("LOTE").last(), "DESC_LOTE VARCHAR(250)");
    EXPECT_EQ(Linhas("SELECT DESC_LOTE FROM LOTE"), QStringList{"Pães d'água"});
    EXPECT_FALSE(lib->CampoExiste("LOTE", "DESC_LOTE_NEW"));
    EXPECT_TRUE(p.boxes().empty());
}
