/*
 * Tests the schema update that DataModuleCreate runs on an existing database. Helpers build the
 * database in a temporary folder, either from an old installation script or by changing a fresh
 * current database with SQL, and ScriptedPrompter records each message box shown. The tests
 * compare the result with a fresh structure and check the rows kept and derived. They also require
 * a second start to show nothing and leave the file byte for byte. When a step fails, its change
 * must be undone, an Erro raised and the later steps skipped.
 */
#include "support/ScriptedPrompter.h"
#include "support/banco/BancoTeste.h"

#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "data/Esquema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompter::Kind;

// Structure of every table: sorted "column type" pairs, primary key and secondary indexes.
QStringList estrutura() {
    QStringList out;
    // Sorting makes the comparison ignore column order, which can differ after an update; key and
    // index order are kept, and the tests check column order separately where it matters.
    for (const QString& t : Esquema::tabelas()) {
        QStringList colunas = Colunas(t);
        colunas.sort();
        out << t + ": " + colunas.join(", ") << t + " key: " + Chave(t).join(", ") << Indices(t);
    }
    return out;
}

// Captures the structure of a freshly created database and closes it before its temporary folder
// is removed at return, so only the text survives.
QStringList estruturaNova() {
    QTemporaryDir dir;
    ScriptedPrompter p;
    DataModuleCreate(dir.path(), p);
    const QStringList e = estrutura();
    FechaBanco();
    return e;
}

// A current database changed by `sql` into an older or damaged one.
void bancoAtualCom(const QString& pasta, const QString& sql) {
    ScriptedPrompter p;
    // The fresh database is created with the current schema, and RodaSql then changes the file
    // through its path, so the next DataModuleCreate on this folder meets the altered database.
    DataModuleCreate(pasta, p);
    RodaSql(ArquivoBanco(pasta), sql);
}

// Values for ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA and CPF_CNPJ, in that column order, shared
// by the inserts below so that all rows belong to one proposal.
const QString kProposta = "2024, '7/2024', '4205407', 3, '52998224725'";

// The brand table of the installations before its SEQ column: keyed on the brand itself.
const QString kMarcaSemSeq =
    "DROP TABLE PRODUTO_MARCA;"
    "CREATE TABLE PRODUTO_MARCA (ANO SMALLINT, PROCESSO VARCHAR(30), COD_MUNICIPIO VARCHAR(7),"
    " RED_GESTORA SMALLINT, CPF_CNPJ VARCHAR(18), COD_PRODUTO NUMERIC(15,4), MARCA VARCHAR(40),"
    " PRIMARY KEY (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, MARCA));";

} // namespace

// The database from instalacao_antiga.sql must reach exactly the fresh structure. The box list is
// the whole sequence of steps in order, with exact texts including trailing blanks.
TEST(AtualizacaoEsquema, OldestInstallationBecomesTheCurrentSchemaKeepingEveryRow) {
    const QStringList nova = estruturaNova();
    QTemporaryDir dir;
    RodaScript(ArquivoBanco(dir.path()), "instalacao_antiga.sql");
    ScriptedPrompter p;
    EXPECT_TRUE(DataModuleCreate(dir.path(), p));

    const QString criado = "Novo campo criado com sucesso: ";
    EXPECT_EQ(p.texts(),
              QStringList(
                  {criado + "IMP_ASSINATURA ",
                   criado + "LIC_S_DIFER ",
                   criado + "COTA_PRODUTO ",
                   criado + "ITE_SUB_ITEM ",
                   criado + "IP_VLR_REF ",
                   criado + "ITE_PERC_DESC ",
                   criado + "LOT_VLR_REF",
                   criado + "LIC_MAIOR_DESCONTO ",
                   criado + "LIC_TP_OBJ ",
                   criado + "LOT_TIPO_PROP ",
                   criado + "IP_TIPO_PROP ",
                   criado + "COD_GGREM ",
                   "Novo campo criado com sucesso: PRODUTO_MARCA.SEQ \r\nAlteração de Primary Key "
                   "Realizada com Sucesso.",
                   criado + "TIPO_COTA ",
                   "CV000001 - Atualização das Marcas dos Produtos Realizadas com Sucesso.",
                   criado + "LOT_TIPO_COTA ",
                   criado + "LOT_VLR_READEQUA",
                   criado + "LOT_VLR_READEQ_NEW",
                   criado + "READEQUA_EXPORTADA",
                   criado + "ENVIAR_VLRREF ",
                   "Atenção! O sistema poderá ficar lento por alguns minutos!\r\nSerá realizada a conversão "
                   "de algumas informações.",
                   "Conversão realizada com sucesso!",
                   "Tamanho do campo alterado com sucesso: DESC_PRODUTO"}));
    // Counting from 0, box 20 is the slow-conversion warning; the other boxes' kinds are not
    // checked here.
    EXPECT_EQ(p.boxes().at(20).kind, Kind::Warning);

    EXPECT_EQ(estrutura(), nova);
    // Column order is checked here because estrutura sorts it away: DESC_PRODUTO stays last after
    // its size change, and SEQ sits before MARCA in the rebuilt brand table.
    EXPECT_EQ(Colunas("LIC_PRODUTO").last(), "DESC_PRODUTO VARCHAR(250)");
    EXPECT_EQ(Colunas("PRODUTO_MARCA").mid(6), QStringList({"SEQ SMALLINT", "MARCA VARCHAR(40)"}));

    // Accents, apostrophes, quotes and semicolons survive the update, and the added IMP_ASSINATURA
    // holds 0.
    EXPECT_EQ(Linhas("SELECT NOMEFANSTASIA, OBS, IMP_ASSINATURA FROM FORNECEDOR"),
              QStringList{"Farmácia d'Ávila|Atende às terças; \"urgente\" só por telefone|0"});
    EXPECT_EQ(Linhas("SELECT MAR_A_DES FROM COMMARCA ORDER BY 1"),
              QStringList({"D'Ajuda Alimentos", "Nestlé"}));
    EXPECT_EQ(Linhas("SELECT NRO_LOTE, DESC_LOTE, LOT_VLR_REF, LOT_TIPO_COTA FROM LOTE ORDER BY 1"),
              QStringList({"1|Lote 1 - Laticínios|0|0", "2|Lote 2 - Cereais e grãos|0|0"}));
    // Every row gets TIPO_COTA 4 from a COTA_PRODUTO of 0, matching the mapping in the next test,
    // while the sub-item and brand stay null.
    EXPECT_EQ(
        Linhas("SELECT SEQ, DESC_PRODUTO, VLR_UNT, COTA_PRODUTO, ITE_SUB_ITEM, TIPO_COTA, COD_GGREM, MARCA "
               "FROM LIC_PRODUTO ORDER BY SEQ"),
        QStringList({"1|Leite integral UHT 1 L|4.35|0|NULL|4|0|NULL",
                     "2|Queijo muçarela 500 g|19.9|0|NULL|4|0|NULL",
                     "3|Arroz tipo 1 \"agulhinha\" 5 kg|NULL|0|NULL|4|0|NULL"}));
    // The quantities now sit in LIC_PRODUTO_QTDE, one line per item with SEQ_ITEM 1, keeping the
    // proposal's values and the decimal 250.5.
    EXPECT_EQ(
        Linhas("SELECT SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE "
               "FROM LIC_PRODUTO_QTDE ORDER BY SEQ"),
        QStringList({"1|1|1001|2023|12/2023|4205407|1|12345678000195|1200",
                     "1|2|1002|2023|12/2023|4205407|1|12345678000195|250.5",
                     "1|3|2001|2023|12/2023|4205407|1|12345678000195|800"}));
    // The old brand rows get SEQ 0, so they reach no item of a real sequence.
    EXPECT_EQ(Linhas("SELECT COD_PRODUTO, SEQ, MARCA FROM PRODUTO_MARCA ORDER BY 1"),
              QStringList({"1001|0|Nestlé", "1002|0|D'Ajuda Alimentos"}));
    // Both version rows hold 0 in the added CV000001 column.
    EXPECT_EQ(Linhas("SELECT COM_S_SIS, COM_A_EXE, CV000001 FROM C_VERSAO ORDER BY 1"),
              QStringList({"7|OUTRO1.00.01|0", "14|OFTX1.00.20|0"}));

    // A second start on the updated file must show no box and leave its bytes unchanged, so every
    // step is skipped once done and none writes again.
    FechaBanco();
    const QByteArray atualizado = Bytes(ArquivoBanco(dir.path()));
    ScriptedPrompter segunda;
    EXPECT_TRUE(DataModuleCreate(dir.path(), segunda));
    EXPECT_TRUE(segunda.boxes().empty()) << segunda.texts().join(" / ").toStdString();
    FechaBanco();
    EXPECT_EQ(Bytes(ArquivoBanco(dir.path())), atualizado);
}

// TIPO_COTA is derived from COTA_PRODUTO by exact value: 100 gives 1, 75 gives 2, 25 gives 3, null
// gives 0, and any other value, such as 74.99, 26 or 101, gives 4.
TEST(AtualizacaoEsquema, IntermediateInstallationDerivesQuotaKindsAndMovesBrands) {
    QTemporaryDir dir;
    RodaScript(ArquivoBanco(dir.path()), "instalacao_intermediaria.sql");
    ScriptedPrompter p;
    EXPECT_TRUE(DataModuleCreate(dir.path(), p));
    // Only the steps this installation lacks run, in the same relative order as for the oldest
    // one.
    EXPECT_EQ(p.texts(),
              QStringList({"Novo campo criado com sucesso: TIPO_COTA ",
                           "CV000001 - Atualização das Marcas dos Produtos Realizadas com Sucesso.",
                           "Novo campo criado com sucesso: LOT_TIPO_COTA ",
                           "Novo campo criado com sucesso: LOT_VLR_READEQUA",
                           "Novo campo criado com sucesso: LOT_VLR_READEQ_NEW",
                           "Novo campo criado com sucesso: READEQUA_EXPORTADA",
                           "Novo campo criado com sucesso: ENVIAR_VLRREF ",
                           "Atenção! O sistema poderá ficar lento por alguns minutos!\r\nSerá realizada a "
                           "conversão de algumas informações.",
                           "Conversão realizada com sucesso!"}));
    // 0, 25, 30, 75, 100, empty, 74.99, 101, 26.
    EXPECT_EQ(Linhas("SELECT COTA_PRODUTO, TIPO_COTA FROM LIC_PRODUTO ORDER BY SEQ"),
              QStringList({"0|4", "25|3", "30|4", "75|2", "100|1", "NULL|0", "74.99|4", "101|4", "26|4"}));
    // The moved brands keep their apostrophes and quotes, and item 3 has no brand.
    EXPECT_EQ(Linhas("SELECT SEQ, MARCA FROM LIC_PRODUTO WHERE MARCA IS NOT NULL ORDER BY SEQ"),
              QStringList({"1|BIC", "2|Chamex d'Ouro", "4|Acc \"Clip\""}));
    // There are nine quantity lines, and the one of item 3 keeps its 12.5.
    EXPECT_EQ(Valor("SELECT count(*) FROM LIC_PRODUTO_QTDE").toInt(), 9);
    EXPECT_EQ(Valor("SELECT QTDE FROM LIC_PRODUTO_QTDE WHERE SEQ = 3").toDouble(), 12.5);
}

// A database lacking only one column gets only one box, of kind Info.
TEST(AtualizacaoEsquema, DatabaseMissingOnlyEnviarVlrRefShowsOneBox) {
    QTemporaryDir dir;
    bancoAtualCom(dir.path(), "ALTER TABLE LICITACAO DROP COLUMN ENVIAR_VLRREF;");
    ScriptedPrompter p;
    EXPECT_TRUE(DataModuleCreate(dir.path(), p));
    EXPECT_EQ(p.texts(), QStringList{"Novo campo criado com sucesso: ENVIAR_VLRREF "});
    EXPECT_EQ(p.boxes().front().kind, Kind::Info);
}

// Adding SEQ as 0 gives both brands of product 501 the same new key, so the key change fails. The
// box is an Error, the table stays without a key and both rows are kept, and a second start shows
// nothing more.
TEST(AtualizacaoEsquema, TwoBrandsOfOneProductLeaveTheBrandTableWithoutKey) {
    QTemporaryDir dir;
    bancoAtualCom(dir.path(), kMarcaSemSeq + "INSERT INTO PRODUTO_MARCA VALUES (" + kProposta +
                                  ", 501, 'BIC');"
                                  "INSERT INTO PRODUTO_MARCA VALUES (" +
                                  kProposta + ", 501, 'Faber-Castell');");
    ScriptedPrompter p;
    EXPECT_TRUE(DataModuleCreate(dir.path(), p));
    ASSERT_EQ(p.boxes().size(), 1u) << p.texts().join(" / ").toStdString();
    EXPECT_EQ(p.boxes().front().kind, Kind::Error);
    EXPECT_TRUE(p.texts().front().contains("Há registros repetidos")) << p.texts().front().toStdString();
    EXPECT_TRUE(Chave("PRODUTO_MARCA").isEmpty());
    EXPECT_EQ(Linhas("SELECT COD_PRODUTO, SEQ, MARCA FROM PRODUTO_MARCA ORDER BY MARCA"),
              QStringList({"501|0|BIC", "501|0|Faber-Castell"}));

    ScriptedPrompter segunda;
    EXPECT_TRUE(DataModuleCreate(dir.path(), segunda));
    EXPECT_TRUE(segunda.boxes().empty());
}

TEST(AtualizacaoEsquema, FailedDataMigrationIsUndoneAndStopsTheStartUp) {
    // One item with a 25 quota and no brand, inserted into the database of each case.
    const QString item =
        "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
        "CPF_CNPJ, COTA_PRODUTO, MARCA) VALUES (1, 501, " +
        kProposta + ", 25, NULL);";
    // Dropping READEQUA_PROD_LOTE leaves a later step with work to do, so its absence afterwards
    // shows that the start-up stopped.
    const QString semTabelaReadequacao = "DROP TABLE READEQUA_PROD_LOTE;";
    struct Caso {
        const char* nome;
        QString sql;
        QString erro;
        QStringList caixas;
        QString colunaQueContinuaAusente;
    };
    // Each case undoes one step's result and adds a trigger that aborts with "disco cheio" during
    // that step's updates; the expected Erro message carries the trigger text after "Erro:".
    const Caso casos[] = {
        {"brand key",
         semTabelaReadequacao + item + kMarcaSemSeq + "INSERT INTO PRODUTO_MARCA VALUES (" + kProposta +
             ", 501, 'BIC');"
             "CREATE TRIGGER falha BEFORE UPDATE ON PRODUTO_MARCA WHEN NEW.MARCA_OLD IS NOT NULL BEGIN "
             "SELECT RAISE(ABORT, 'disco cheio'); "
             "END;",
         "Erro ao criar campo: PRODUTO_MARCA.SEQ. Erro:disco cheio",
         {},
         "PRODUTO_MARCA.SEQ"},
        {"quota kind",
         semTabelaReadequacao + item +
             "ALTER TABLE LIC_PRODUTO DROP COLUMN TIPO_COTA;"
             "CREATE TRIGGER falha BEFORE UPDATE ON LIC_PRODUTO WHEN NEW.TIPO_COTA = 3 "
             "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END;",
         "Erro ao criar campo TIPO_COTA. Erro:disco cheio",
         {},
         "LIC_PRODUTO.TIPO_COTA"},
        {"brand migration",
         semTabelaReadequacao + item + "ALTER TABLE C_VERSAO DROP COLUMN CV000001;" +
             "INSERT INTO PRODUTO_MARCA VALUES (" + kProposta +
             ", 501, 1, 'BIC');"
             "CREATE TRIGGER falha BEFORE UPDATE OF MARCA ON LIC_PRODUTO "
             "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END;",
         "CV000001 - Erro ao Atualizar as Marcas dos Produtos. Erro:disco cheio",
         {},
         "C_VERSAO.CV000001"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir dir;
        bancoAtualCom(dir.path(), c.sql);
        ScriptedPrompter p;
        try {
            DataModuleCreate(dir.path(), p);
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), c.erro) << c.nome;
        }
        // No box is shown: the failure reaches the caller only as the Erro.
        EXPECT_EQ(p.texts(), c.caixas) << c.nome;
        const QStringList tabelaColuna = c.colunaQueContinuaAusente.split('.');
        // The column the failing step adds is still missing, so the step's changes were undone
        // with it.
        EXPECT_EQ(Valor("SELECT count(*) FROM pragma_table_info('" + tabelaColuna[0] + "') WHERE name = '" +
                        tabelaColuna[1] + "'")
                      .toInt(),
                  0)
            << c.nome;
        // The later steps did not run.
        EXPECT_EQ(Valor("SELECT count(*) FROM sqlite_master WHERE name = 'READEQUA_PROD_LOTE'").toInt(), 0)
            << c.nome;
        FechaBanco();
    }
}

// Two sub-items of item 1 need one quantity line each, so the conversion fails. Unlike the
// failures above, it is reported in a box, the start-up still succeeds, and the partly built table
// is removed.
TEST(AtualizacaoEsquema, FailedQuantityConversionLeavesNoTableBehind) {
    QTemporaryDir dir;
    // Two sub-items of one item: a single quantity line per item cannot hold both.
    bancoAtualCom(dir.path(),
                  "DROP TABLE LIC_PRODUTO_QTDE;"
                  "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
                  "CPF_CNPJ, QTDE, ITE_SUB_ITEM) VALUES (1, 501, " +
                      kProposta + ", 10, '1.a'), (1, 501, " + kProposta + ", 20, '1.b');");
    ScriptedPrompter p;
    EXPECT_TRUE(DataModuleCreate(dir.path(), p));
    EXPECT_EQ(p.texts(),
              QStringList({"Atenção! O sistema poderá ficar lento por alguns minutos!\r\nSerá realizada a "
                           "conversão de algumas informações.",
                           "Não foi possível executar a conversão."}));
    EXPECT_EQ(Valor("SELECT count(*) FROM sqlite_master WHERE name = 'LIC_PRODUTO_QTDE'").toInt(), 0);
}
