/*
 * Tests the import of a process XML as a supplier's proposal. Each test sets the prompter's
 * answers, runs importa with a file and a supplier name, and checks the returned message, which is
 * empty on success. It also checks the boxes shown, the step texts kept in passos_, and the rows
 * left in LICITACAO, LIC_PRODUTO, LIC_PRODUTO_QTDE, LOTE and COMMARCA. Rows are compared through
 * Linhas, whose results, as the expected strings show, are column values joined by '|' with NULL
 * written for a null.
 */
#include "BaseImportacao.h"

#include "services/ImportaProcesso.h"

#include "services/TextosImportacao.h"
#include <QFile>

using namespace TextosImportacao;
using Kind = ScriptedPrompter::Kind;

namespace {

// Item columns of one supplier's proposal in SEQ order; %1 takes the supplier's document, so two
// suppliers' imports of one file can be compared row by row.
const QString kItens =
    QStringLiteral("SELECT SEQ, COD_PRODUTO, DESC_PRODUTO, DET_PRODUTO, UND_DESC, UND_SIGLA, QTDE, "
                   "IP_VLR_REF, COTA_PRODUTO, TIPO_COTA, ITE_SUB_ITEM, IP_TIPO_PROP, NRO_LOTE, "
                   "VLR_UNT, MARCA, ITE_PERC_DESC, COD_GGREM FROM LIC_PRODUTO WHERE CPF_CNPJ = '%1' "
                   "ORDER BY SEQ");
// Per-item quantity rows in SEQ and SEQ_ITEM order, filled with a supplier's document like kItens.
const QString kQuantidades =
    QStringLiteral("SELECT SEQ, SEQ_ITEM, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
                   "RED_GESTORA, QTDE FROM LIC_PRODUTO_QTDE WHERE CPF_CNPJ = '%1' "
                   "ORDER BY SEQ, SEQ_ITEM");

} // namespace

// Every helper and member used below (prompter_, passos_, importa, processo, caminho, Linhas,
// Executa, kNomeA, kDocA) comes from BaseImportacao.
class ImportaProcessoTest : public BaseImportacao {};

TEST_F(ImportaProcessoTest, ItemProcessFillsHeaderItemsQuantitiesAndBrands) {
    // A single true answers the brand question, so the brand step runs and the brands are written.
    prompter_.answer({true});
    EXPECT_EQ(importa(processo("processo_item.xml"), kNomeA), "");

    EXPECT_EQ(prompter_.texts(), QStringList({ImportaProcesso::kPerguntaMarcas, kSucesso}));
    EXPECT_EQ(prompter_.boxes().back().kind, Kind::Info);
    // kPasso4 appears here and not in BrandsOnlyWhenAskedAndNeverTwice, where the brands are
    // declined; the closing empty text clears the step label.
    EXPECT_EQ(passos_, QStringList({kAnalisando, kPasso1, kPasso2, kPasso3, kPasso4, ""}));

    // A fresh import leaves EXPORTADO, VERSAO_GERACAO and READEQUA_EXPORTADA null and TIPO_LIC as
    // ITEM.
    EXPECT_EQ(
        Linhas(
            "SELECT ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, NUM_LIC, DES_GESTORA, MODALIDADE, "
            "TIPO_JULGAMENTO, TIPO_LIC, OBJETO_LIC, DATA_GERACAO, VERSAO_GERACAO, EXPORTADO, LIC_S_DIFER, "
            "LIC_MAIOR_DESCONTO, LIC_TP_OBJ, READEQUA_EXPORTADA, ENVIAR_VLRREF FROM LICITACAO"),
        QStringList({"2024|15/2024|4205407|3|" + kDocA +
                     "|7/2024|PREFEITURA MUNICIPAL DE SÃO JOSÉ|PREGÃO PRESENCIAL|MENOR PREÇO|ITEM|"
                     "AQUISIÇÃO DE MATERIAL DE CONSTRUÇÃO|2024-03-15|NULL|NULL|1|0|6|NULL|1"}));
    // Quotas 100, 25, 30, 75, 0 and none give the kinds 1, 3, 4, 2, 4, 4; "10.5" and "10,5" alike;
    // named entities decoded, numeric references kept.
    EXPECT_EQ(
        Linhas(kItens.arg(kDocA)),
        QStringList(
            {"1|1001|CONSTRUÇÃO A&B|TIJOLO &#65; CERÂMICO|MILHEIRO|MIL|10.5|2.75|100|1|NULL|1|0|NULL|"
             "NULL|NULL|NULL",
             "2|1002|PRODUTO 2|DETALHE DO PRODUTO 2|UNIDADE|UN|10.5|1.5|25|3|NULL|0|0|NULL|NULL|NULL|NULL",
             "3|1003|PRODUTO 3|DETALHE DO PRODUTO 3|UNIDADE|UN|4|0|30|4|NULL|0|0|NULL|NULL|NULL|NULL",
             "4|1004|PRODUTO 4|DETALHE DO PRODUTO 4|UNIDADE|UN|8|0|75|2|A|0|0|NULL|NULL|NULL|NULL",
             "5|1005|PRODUTO 5|DETALHE DO PRODUTO 5|UNIDADE|UN|1|0|0|4|NULL|0|0|NULL|NULL|NULL|NULL",
             "6|1006|PRODUTO 6|DETALHE DO PRODUTO 6|UNIDADE|UN|2|0|0|4|NULL|0|0|NULL|NULL|NULL|NULL"}));
    // The split quantities add up to each item's QTDE: item 1 gets 4.5 + 6 = 10.5, and item 4 gets
    // 2 + 2 + 4 = 8.
    EXPECT_EQ(Linhas(kQuantidades.arg(kDocA)),
              QStringList({"1|1|1001|2024|15/2024|4205407|3|4.5", "1|2|1001|2024|15/2024|4205407|3|6",
                           "2|1|1002|2024|15/2024|4205407|3|3.5", "2|2|1002|2024|15/2024|4205407|3|7",
                           "3|1|1003|2024|15/2024|4205407|3|4", "4|1|1004|2024|15/2024|4205407|3|2",
                           "4|2|1004|2024|15/2024|4205407|3|2", "4|3|1004|2024|15/2024|4205407|3|4",
                           "5|1|1005|2024|15/2024|4205407|3|1", "6|1|1006|2024|15/2024|4205407|3|2"}));
    // The file's brands are added once each, with the "J&J" entity decoded.
    EXPECT_EQ(Linhas("SELECT MAR_A_DES FROM COMMARCA ORDER BY MAR_A_DES"),
              QStringList({"ACME", "BOA MARCA", "J&J"}));
    // An item process writes no lots, and the brand step leaves PRODUTO_MARCA empty.
    EXPECT_TRUE(Linhas("SELECT * FROM LOTE").isEmpty());
    EXPECT_TRUE(Linhas("SELECT * FROM PRODUTO_MARCA").isEmpty());
}

TEST_F(ImportaProcessoTest, Utf8FileReadsLikeItsWindows1252Twin) {
    // Two imports, one brand question each, both declined.
    prompter_.answer({false, false});
    ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
    ASSERT_EQ(importa(processo("processo_item_utf8.xml"), kNomeB), "");
    const QString cabecalho =
        "SELECT DES_GESTORA, MODALIDADE, TIPO_JULGAMENTO FROM LICITACAO WHERE CPF_CNPJ = '%1'";
    // Supplier B's rows, read from the UTF-8 file, must equal supplier A's, read from the
    // Windows-1252 file.
    EXPECT_EQ(Linhas(cabecalho.arg(kDocB)), Linhas(cabecalho.arg(kDocA)));
    EXPECT_EQ(Linhas(kItens.arg(kDocB)), Linhas(kItens.arg(kDocA)));
    EXPECT_EQ(Linhas(kQuantidades.arg(kDocB)), Linhas(kQuantidades.arg(kDocA)));
}

TEST_F(ImportaProcessoTest, LotProcessMakesEachLotFromItsFirstItem) {
    prompter_.answer({true});
    ASSERT_EQ(importa(processo("processo_lote.xml"), kNomeA), "");
    // Lot 2 has no items and gets no row; the second lot 1 adds its item to the first one.
    EXPECT_EQ(
        Linhas("SELECT NRO_LOTE, DESC_LOTE, LOT_VLR_REF, LOT_TIPO_PROP, LOT_TIPO_COTA, CPF_CNPJ FROM LOTE "
               "ORDER BY NRO_LOTE"),
        QStringList({"1|LOTE UM|1500.5|1|2|" + kDocA, "3|LOTE TRÊS|0|0|0|" + kDocA}));
    // In a lot process IP_TIPO_PROP stays null on the items; items 1 to 3 end in lot 1 and item 4
    // in lot 3.
    EXPECT_EQ(
        Linhas("SELECT SEQ, COD_PRODUTO, NRO_LOTE, QTDE, IP_VLR_REF, COTA_PRODUTO, TIPO_COTA, IP_TIPO_PROP "
               "FROM LIC_PRODUTO ORDER BY SEQ"),
        QStringList({"1|2001|1|3|100|25|3|NULL", "2|2002|1|5.25|0|0|4|NULL", "3|2003|1|7|0|0|4|NULL",
                     "4|2004|3|1|0|0|4|NULL"}));
    // Five quantity rows across the four items.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LIC_PRODUTO_QTDE"), QStringList({"5"}));
    // The proposal is marked as a lot proposal.
    EXPECT_EQ(Linhas("SELECT TIPO_LIC FROM LICITACAO"), QStringList({"LOTE"}));
    // No DadosMarcas in the file: nothing to add.
    EXPECT_TRUE(Linhas("SELECT * FROM COMMARCA").isEmpty());
}

TEST_F(ImportaProcessoTest, PrefixedNamesAndAttributesAreValues) {
    prompter_.answer({false});
    ASSERT_EQ(importa(processo("processo_prefixos.xml"), kNomeA), "");
    // Values held in prefixed elements and attributes are read; NUM_LIC stays null.
    EXPECT_EQ(
        Linhas("SELECT ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, DATA_GERACAO, NUM_LIC FROM LICITACAO"),
        QStringList({"2023|PX-1|4200000|12|2023-12-01|NULL"}));
    EXPECT_EQ(Linhas("SELECT SEQ, COD_PRODUTO, DESC_PRODUTO, QTDE FROM LIC_PRODUTO"),
              QStringList({"7|77|PARAFUSO|3"}));
    EXPECT_EQ(Linhas("SELECT SEQ_ITEM, QTDE FROM LIC_PRODUTO_QTDE ORDER BY SEQ_ITEM"),
              QStringList({"1|1", "2|2"}));
}

TEST_F(ImportaProcessoTest, BrandsOnlyWhenAskedAndNeverTwice) {
    prompter_.answer({false});
    ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
    EXPECT_TRUE(Linhas("SELECT * FROM COMMARCA").isEmpty());
    // With brands declined the step list skips kPasso4.
    EXPECT_EQ(passos_, QStringList({kAnalisando, kPasso1, kPasso2, kPasso3, ""}));

    // ACME already exists, so the second import adds only the other two brands.
    Executa("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('ACME')");
    prompter_.answer({true});
    ASSERT_EQ(importa(processo("processo_item.xml"), kNomeB), "");
    EXPECT_EQ(Linhas("SELECT MAR_A_DES FROM COMMARCA ORDER BY MAR_A_DES"),
              QStringList({"ACME", "BOA MARCA", "J&J"}));
}

// A brand the catalogue holds in other letters is the same brand: it is not added a second time.
TEST_F(ImportaProcessoTest, BrandsInOtherLettersAreNotAddedAgain) {
    // Existing spellings are kept. The expected order puts "Acme" and "J&J" before "boa marca"
    // because SQLite's default ordering compares bytes, and capitals come first.
    Executa("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('Acme'), ('boa marca')");
    prompter_.answer({true});
    ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
    EXPECT_EQ(Linhas("SELECT MAR_A_DES FROM COMMARCA ORDER BY MAR_A_DES"),
              QStringList({"Acme", "J&J", "boa marca"}));
}

TEST_F(ImportaProcessoTest, ReimportAsksAndCancelKeepsTheTypedPrices) {
    prompter_.answer({false});
    ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
    // Stands in for a price and brand typed after the import.
    Executa("UPDATE LIC_PRODUTO SET VLR_UNT = 9.5, MARCA = 'ACME' WHERE SEQ = 1");
    // A readjustment line tied to the same proposal key, used to show that a replacement leaves it
    // alone.
    Executa("INSERT INTO READEQUA_PROD_LOTE (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, "
            "RED_GESTORA, "
            "CPF_CNPJ, QTDE) VALUES (1, 1001, 0, 2024, '15/2024', '4205407', 3, '" +
            kDocA + "', 1)");

    // The second answer goes to the replace question, the last box shown; false aborts and keeps
    // the typed values.
    prompter_.answer({false, false});
    EXPECT_EQ(importa(processo("processo_item.xml"), kNomeA), "Operação abortada");
    EXPECT_EQ(prompter_.boxes().back().kind, Kind::OkCancel);
    EXPECT_EQ(prompter_.boxes().back().text, kSubstituir);
    EXPECT_EQ(Linhas("SELECT VLR_UNT, MARCA FROM LIC_PRODUTO WHERE SEQ = 1"), QStringList({"9.5|ACME"}));
    EXPECT_EQ(passos_.back(), "");

    // The same run with the replacement accepted: the proposal's rows are deleted (kApagando) and
    // rewritten, with brands declined.
    prompter_.answer({false, true});
    EXPECT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
    EXPECT_EQ(passos_, QStringList({kAnalisando, kApagando, kPasso1, kPasso2, kPasso3, ""}));
    // The typed price and brand are gone, and the counts match a fresh import of this file.
    EXPECT_EQ(Linhas("SELECT VLR_UNT, MARCA FROM LIC_PRODUTO WHERE SEQ = 1"), QStringList({"NULL|NULL"}));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LIC_PRODUTO"), QStringList({"6"}));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LIC_PRODUTO_QTDE"), QStringList({"10"}));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LICITACAO"), QStringList({"1"}));
    // The readjustment lines are not part of the replaced proposal.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM READEQUA_PROD_LOTE"), QStringList({"1"}));
}

// The proposal key includes CPF_CNPJ, so the same process under two suppliers gives separate
// LICITACAO, LIC_PRODUTO and LOTE rows.
TEST_F(ImportaProcessoTest, SameProcessForTwoSuppliersGivesTwoProposals) {
    prompter_.answer({false, false});
    ASSERT_EQ(importa(processo("processo_lote.xml"), kNomeA), "");
    ASSERT_EQ(importa(processo("processo_lote.xml"), kNomeB), "");
    EXPECT_EQ(Linhas("SELECT CPF_CNPJ, COUNT(*) FROM LIC_PRODUTO GROUP BY CPF_CNPJ ORDER BY CPF_CNPJ"),
              QStringList({kDocA + "|4", kDocB + "|4"}));
    EXPECT_EQ(Linhas("SELECT CPF_CNPJ, COUNT(*) FROM LOTE GROUP BY CPF_CNPJ ORDER BY CPF_CNPJ"),
              QStringList({kDocA + "|2", kDocB + "|2"}));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LICITACAO"), QStringList({"2"}));
}

TEST_F(ImportaProcessoTest, FileAndSupplierChecksComeFirst) {
    const QString ausente = caminho("nao_existe.xml");
    // A missing file and a blank supplier are refused before any box is shown.
    EXPECT_EQ(importa(ausente, kNomeA), "Arquivo \"" + ausente + "\" não encontrado...");
    EXPECT_EQ(importa(processo("processo_item.xml"), ""), "É Necessário o Preenchimento do Fornecedor!");
    EXPECT_TRUE(prompter_.boxes().empty());

    prompter_.answer({true});
    // A name that does not select the supplier is refused after the brand answer; nothing reaches
    // LICITACAO and the step text is still cleared.
    EXPECT_EQ(importa(processo("processo_item.xml"), "fornecedor a"),
              "Não foi possível realizar a importação: Selecione Corretamente o Fornecedor!");
    EXPECT_EQ(passos_.back(), "");
    EXPECT_TRUE(Linhas("SELECT * FROM LICITACAO").isEmpty());
}

TEST_F(ImportaProcessoTest, PrefixedElementIsReadUnderItsPlainName) {
    QFile original(processo("processo_item.xml"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray texto = original.readAll();
    // Only the Seq elements of items 1 and 2 get prefixes, so the remaining items still import as
    // before.
    texto.replace("<Seq>1</Seq>", "<gen:Seq>1</gen:Seq>").replace("<Seq>2</Seq>", "<bal:Seq>2</bal:Seq>");
    QFile copia(caminho("prefixado.xml"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(texto);
    copia.close();
    prompter_.answer({false});
    // The copy is written next to the test's other files through caminho, then imported like an
    // original.
    ASSERT_EQ(importa(copia.fileName(), kNomeA), "");
    EXPECT_EQ(Linhas("SELECT SEQ, COD_PRODUTO FROM LIC_PRODUTO WHERE SEQ <= 2 ORDER BY SEQ"),
              QStringList({"1|1001", "2|1002"}));
}

TEST_F(ImportaProcessoTest, SuccessClearsTheStepTextAndLeavesTheBarFull) {
    prompter_.answer({true});
    ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
    EXPECT_EQ(passos_.back(), "");
    // The bar's maximum is set during the import, and the last position reached equals it.
    EXPECT_GT(ultimoMaximo_, 0);
    EXPECT_EQ(ultimaPosicao_, ultimoMaximo_);
}
