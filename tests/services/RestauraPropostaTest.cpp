/*
 * Checks that restoring an exported proposal file writes the tender, its items, the quantity of
 * each request, the brands and, when allowed, the supplier into the database. It also checks how
 * the restore handles the questions it raises. Each test writes a PropostaTeste with
 * EscreveProposta and restores that file. It then compares three things: the returned message
 * (empty on success), what the prompter recorded, and rows read back with Linhas, whose columns
 * are joined by '|' with SQL NULL shown as "NULL". Answers are queued on prompter_ before the
 * restore that needs them.
 */
#include "BaseImportacao.h"

#include "services/RestauraProposta.h"
#include "services/TextosImportacao.h"
#include "support/ArquivoPropostaTeste.h"

#include <QRegularExpression>

using namespace TextosImportacao;
using Kind = ScriptedPrompter::Kind;

class RestauraPropostaTest : public BaseImportacao {
protected:
    // Always writes to and restores from the same file name, so a second call in one test
    // overwrites the file the first call wrote.
    QString restauraProposta(const PropostaTeste& p) {
        GravaArquivo(caminho("proposta.xml"), EscreveProposta(p));
        return restaura(caminho("proposta.xml"));
    }
};

TEST_F(RestauraPropostaTest, ItemProposalComesBackPricedWithItsBrand) {
    // The file's supplier is supplier A: registered, so nothing is asked about it.
    EXPECT_EQ(restauraProposta(PropostaItensExemplo()), "");
    // Only the success text is recorded, so no question was asked for a registered supplier.
    EXPECT_EQ(prompter_.texts(), QStringList({kSucesso}));
    // passos_ keeps every step text the restore reports, so this pins their order and the empty
    // text at the end.
    EXPECT_EQ(passos_, QStringList({kAnalisando, kPasso1, kPasso2, kPasso3, kPasso4, ""}));

    // The general data lands in one row: CodEntidade 3 becomes RED_GESTORA, the day-first
    // DataGeracao is stored year-first, and EXPORTADO stays NULL.
    EXPECT_EQ(
        Linhas(
            "SELECT ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, NUM_LIC, DES_GESTORA, MODALIDADE, "
            "TIPO_JULGAMENTO, TIPO_LIC, OBJETO_LIC, DATA_GERACAO, VERSAO_GERACAO, EXPORTADO, LIC_S_DIFER, "
            "LIC_MAIOR_DESCONTO, LIC_TP_OBJ, ENVIAR_VLRREF FROM LICITACAO"),
        QStringList({"2024|15/2024|4205407|3|" + kDocA +
                     "|7/2024|PREFEITURA MUNICIPAL DE SÃO JOSÉ|PREGÃO|MENOR PREÇO|ITEM|AQUISIÇÃO DE MATERIAL|"
                     "2024-03-15|10033|NULL|1|0|6|1"}));
    // Item 1's "12,5" comes back as 12.5, with its ValorReferencia 15 and CotaProd 25. Item 2's
    // empty price is stored as NULL, while its absent reference and quota are stored as 0.
    // NRO_LOTE is 0 in an item process, and only item 1 takes the brand from DadosMarcas.
    EXPECT_EQ(
        Linhas("SELECT SEQ, COD_PRODUTO, DESC_PRODUTO, DET_PRODUTO, UND_DESC, UND_SIGLA, VLR_UNT, QTDE, "
               "IP_VLR_REF, COTA_PRODUTO, ITE_SUB_ITEM, ITE_PERC_DESC, COD_GGREM, TIPO_COTA, IP_TIPO_PROP, "
               "NRO_LOTE, MARCA FROM LIC_PRODUTO ORDER BY SEQ"),
        QStringList(
            {"1|1001|PRODUTO 1|DETALHE DO PRODUTO 1|UNIDADE|UN|12.5|3|15|25|A|NULL|GG-1|NULL|NULL|0|ACME",
             "2|1002|PRODUTO 2|DETALHE DO PRODUTO 2|UNIDADE|UN|NULL|3|0|0|NULL|NULL|NULL|NULL|NULL|0|"
             "NULL"}));
    // Each product wrote two Solicitacao values, "1" and "2", which become SEQ_ITEM 1 and 2 under
    // its SEQ.
    EXPECT_EQ(Linhas("SELECT SEQ, SEQ_ITEM, QTDE FROM LIC_PRODUTO_QTDE ORDER BY SEQ, SEQ_ITEM"),
              QStringList({"1|1|1", "1|2|2", "2|1|1", "2|2|2"}));
    // The brand is kept per supplier document, product code and SEQ, and is also added once to the
    // COMMARCA catalogue.
    EXPECT_EQ(Linhas("SELECT CPF_CNPJ, COD_PRODUTO, SEQ, MARCA FROM PRODUTO_MARCA"),
              QStringList({kDocA + "|1001|1|ACME"}));
    EXPECT_EQ(Linhas("SELECT MAR_A_DES FROM COMMARCA"), QStringList({"ACME"}));
    // The registered supplier is left as it was.
    EXPECT_EQ(Linhas("SELECT NOME, TIPO_FORNECEDOR FROM FORNECEDOR WHERE CPF_CNPJ = '" + kDocA + "'"),
              QStringList({kNomeA + "|ME"}));
}

TEST_F(RestauraPropostaTest, LotProposalTakesTheFileDescriptionAndDropsZeroPrices) {
    ASSERT_EQ(restauraProposta(PropostaLotesExemplo()), "");
    // DescLote keeps the text "37,5" as written, and an empty one is stored as NULL. An empty
    // ValorReferenciaLote is stored as 0, and neither lot stores its TipoCotaLote.
    EXPECT_EQ(Linhas("SELECT NRO_LOTE, DESC_LOTE, LOT_VLR_REF, LOT_TIPO_PROP, LOT_TIPO_COTA FROM LOTE ORDER "
                     "BY NRO_LOTE"),
              QStringList({"1|37,5|40|NULL|NULL", "2|NULL|0|NULL|NULL"}));
    // Lot items keep 5 and "7,5" as 5 and 7.5, but item 3's "0" is stored as NULL. The quota,
    // sub-item and reference columns stay NULL because ProdutoExemplo writes none of them.
    EXPECT_EQ(Linhas("SELECT SEQ, NRO_LOTE, VLR_UNT, COTA_PRODUTO, ITE_SUB_ITEM, IP_VLR_REF FROM LIC_PRODUTO "
                     "ORDER BY SEQ"),
              QStringList({"1|1|5|NULL|NULL|NULL", "2|1|7.5|NULL|NULL|NULL", "3|2|NULL|NULL|NULL|NULL"}));
    EXPECT_EQ(Linhas("SELECT TIPO_LIC FROM LICITACAO"), QStringList({"LOTE"}));
}

TEST_F(RestauraPropostaTest, UnknownSupplierIsRegisteredWhenTheUserAgrees) {
    PropostaTeste p = PropostaItensExemplo();
    // Both the supplier block and the Documento of the general data change, since the sample
    // carries the same document in both.
    DefineCampo(p.fornecedor, "CPF_CNPJ", "11222333000181");
    DefineCampo(p.dadosGerais, "Documento", "11222333000181");
    prompter_.answer({true});
    ASSERT_EQ(restauraProposta(p), "");
    EXPECT_EQ(prompter_.boxes().front().kind, Kind::YesNo);
    EXPECT_EQ(prompter_.boxes().front().text, RestauraProposta::kPerguntaFornecedor);
    // The new row copies the file's Fornecedor fields, and OBS and IMP_ASSINATURA, which the file
    // does not carry, stay NULL.
    EXPECT_EQ(
        Linhas(
            "SELECT CPF_CNPJ, NOME, NOMEFANSTASIA, ENDERECO, COMPLEMENTO, BAIRRO, CEP, CIDADE, RG_IE, FONE, "
            "EMAIL, TIPO, OBS, SITE, TIPO_FORNECEDOR, TIMBRE_SUPERIOR, TIMBRE_INFERIOR, IMP_ASSINATURA FROM "
            "FORNECEDOR WHERE CPF_CNPJ = '11222333000181'"),
        QStringList({"11222333000181|COMÉRCIO EXEMPLO LTDA|EXEMPLO|RUA DAS FLORES, 10|SALA 2|CENTRO|88000000|"
                     "FLORIANÓPOLIS|123456|4833330000|vendas@exemplo.com.br|2|NULL|www.exemplo.com.br|ME|30|"
                     "20|NULL"}));
    EXPECT_EQ(Linhas("SELECT CPF_CNPJ FROM LICITACAO"), QStringList({"11222333000181"}));
}

TEST_F(RestauraPropostaTest, UnknownSupplierAnsweredNoRestoresNothing) {
    PropostaTeste p = PropostaItensExemplo();
    DefineCampo(p.fornecedor, "CPF_CNPJ", "11222333000181");
    prompter_.answer({false});
    // Answering no aborts the whole restore: no tender, no items, and FORNECEDOR still holds its
    // two rows.
    EXPECT_EQ(restauraProposta(p), "Operação abortada");
    EXPECT_TRUE(Linhas("SELECT * FROM LICITACAO").isEmpty());
    EXPECT_TRUE(Linhas("SELECT * FROM LIC_PRODUTO").isEmpty());
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FORNECEDOR"), QStringList({"2"}));
}

TEST_F(RestauraPropostaTest, TwoBrandsForOneItemKeepTheLast) {
    PropostaTeste p = PropostaItensExemplo();
    // Product 1001 lists two brands, and product 1002 lists a single empty one.
    p.marcas = {{"1001", "1", {"PRIMEIRA", "SEGUNDA"}}, {"1002", "2", {""}}};
    ASSERT_EQ(restauraProposta(p), "");
    // The last brand in file order wins for the item. The empty brand is stored as NULL and adds
    // nothing to COMMARCA, while both non-empty brands enter the catalogue.
    EXPECT_EQ(Linhas("SELECT COD_PRODUTO, SEQ, MARCA FROM PRODUTO_MARCA ORDER BY SEQ"),
              QStringList({"1001|1|SEGUNDA", "1002|2|NULL"}));
    EXPECT_EQ(Linhas("SELECT SEQ, MARCA FROM LIC_PRODUTO ORDER BY SEQ"),
              QStringList({"1|SEGUNDA", "2|NULL"}));
    EXPECT_EQ(Linhas("SELECT MAR_A_DES FROM COMMARCA ORDER BY MAR_A_DES"),
              QStringList({"PRIMEIRA", "SEGUNDA"}));
}

// The catalogue keeps the brand in the letters it holds; the proposal keeps the file's.
TEST_F(RestauraPropostaTest, ABrandTheCatalogueHoldsInOtherLettersIsNotAddedAgain) {
    Executa("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('Acme')");
    ASSERT_EQ(restauraProposta(PropostaItensExemplo()), "");
    EXPECT_EQ(Linhas("SELECT MAR_A_DES FROM COMMARCA"), QStringList({"Acme"}));
    EXPECT_EQ(Linhas("SELECT MARCA FROM PRODUTO_MARCA"), QStringList({"ACME"}));
    EXPECT_EQ(Linhas("SELECT MARCA FROM LIC_PRODUTO WHERE SEQ = 1"), QStringList({"ACME"}));
}

TEST_F(RestauraPropostaTest, RestoringTwiceAsksToReplace) {
    ASSERT_EQ(restauraProposta(PropostaItensExemplo()), "");
    // A local change that the second restore must overwrite.
    Executa("UPDATE LIC_PRODUTO SET VLR_UNT = 99 WHERE SEQ = 1");
    prompter_.answer({true});
    ASSERT_EQ(restauraProposta(PropostaItensExemplo()), "");
    // boxes()[1] is this restore's question, because the first restore already left one box.
    EXPECT_EQ(prompter_.boxes()[1].kind, Kind::OkCancel);
    EXPECT_EQ(prompter_.boxes()[1].text, kSubstituir);
    // Replacing brings back the file's 12.5 and does not duplicate the brand row.
    EXPECT_EQ(Linhas("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 1"), QStringList({"12.5"}));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PRODUTO_MARCA"), QStringList({"1"}));
}

TEST_F(RestauraPropostaTest, MissingFileIsRefusedBeforeReading) {
    const QString ausente = caminho("nao_existe.xml");
    EXPECT_EQ(restaura(ausente), "Arquivo \"" + ausente + "\" não encontrado...");
    // The path is checked before anything is read, so no box is shown.
    EXPECT_TRUE(prompter_.boxes().empty());
}

TEST_F(RestauraPropostaTest, EmptyQuotaPercentageRestoresAsZero) {
    PropostaTeste p = PropostaItensExemplo();
    DefineCampo(p.produtos[0].campos, "CotaProd", "");
    EXPECT_EQ(restauraProposta(p), "");
    // An empty CotaProd and an absent one both store 0.
    EXPECT_EQ(Linhas("SELECT SEQ, COTA_PRODUTO FROM LIC_PRODUTO ORDER BY SEQ"), QStringList({"1|0", "2|0"}));
}

// The prices a restored file brings join the supplier's price memory: dated when they come in, their
// texts in the text index, all in the restore's own unit of work.
TEST_F(RestauraPropostaTest, RestoredPricesJoinThePriceMemory) {
    ASSERT_EQ(restauraProposta(PropostaItensExemplo()), "");
    // COALESCE turns a NULL date into '-', so the priced item shows a timestamp and the unpriced
    // item shows '-'.
    const QStringList datas = Linhas("SELECT COALESCE(DATA_PRECO, '-') FROM LIC_PRODUTO ORDER BY SEQ");
    ASSERT_EQ(datas.size(), 2);
    // The date is stored with seconds and no zone, for example 2024-03-15T10:20:30.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$").match(datas[0]).hasMatch())
        << datas[0].toStdString();
    EXPECT_EQ(datas[1], "-");
    // The tender takes the same moment as its priced item.
    EXPECT_EQ(Linhas("SELECT DATA_PRECO FROM LICITACAO"), QStringList{datas[0]});
    // The lowercase 'produto' matches the uppercase descriptions, and the unpriced item is indexed
    // too.
    EXPECT_EQ(Linhas("SELECT DESC_PRODUTO FROM TEXTO_PRODUTO_FTS WHERE TEXTO_PRODUTO_FTS MATCH 'produto' "
                     "ORDER BY 1"),
              QStringList({"PRODUTO 1", "PRODUTO 2"}));
}
