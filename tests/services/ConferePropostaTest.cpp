/*
 * Tests the proposal check. ConfereProposta lists the findings of an opened model, each with a
 * kind, a line of text and optional item and lot indexes. ConfereAntesDeExportar shows those
 * findings and may ask whether to export. Each test builds a proposal with no findings, changes
 * one thing through SQL and then reopens the model, because the model only sees the tables as they
 * were when it was opened. The parameterised cases compare the whole list of kinds and lines, so
 * both the count and the order of findings are checked.
 */
#include "PropostaEmEdicao.h"

#include "services/ConfereProposta.h"
#include "support/ScriptedPrompter.h"

namespace {

// Two statements in one string: a header of another process and its item 1001 at a given price. %1
// and %2 are the process and the municipality, %3 the entity, %4 the price date and %5 the unit
// price.
const QString kOutroProcesso = QStringLiteral(
    "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, TIPO_LIC, DATA_PRECO) "
    "VALUES "
    "(2023, '%1', '%2', %3, '12345678000195', 'ITEM', '%4');"
    "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
    "NRO_LOTE, VLR_UNT, QTDE, DESC_PRODUTO, DATA_PRECO) VALUES (1, 1001, 2023, '%1', '%2', %3, "
    "'12345678000195', 0, %5, 1, 'CANETA AZUL', '%4')");

// The supplier's price for product 1001 (the first item) in a proposal of another process.
QString precoAnterior(const QString& processo, const QString& municipio, int entidade, const QString& data,
                      const QString& preco) {
    // QString::arg fills the lowest-numbered placeholders still left, so the chain fills %1 and
    // %2, then %3, then %4 and %5. For example, precoAnterior("1/2023", "4205407", 3, ..., "4")
    // prices product 1001 at 4 in process 1/2023.
    return kOutroProcesso.arg(processo, municipio).arg(entidade).arg(data, preco);
}

// A proposal the check finds nothing in: two items priced below their reference, branded, of a
// supplier whose printed data are all there. The cases change one thing of it.
class ConferePropostaTest : public PropostaEmEdicao {
protected:
    void criaLimpa(const QString& tipoLic) {
        // An item process keeps both items in lot 0; a lot process puts both in lot 1.
        const int lote = tipoLic == "LOTE" ? 1 : 0;
        cria({{.seq = 1, .preco = "10", .lote = lote, .referencia = "20", .produto = "CANETA AZUL"},
              {.seq = 2, .preco = "5", .lote = lote}},
             tipoLic);
        // Every item gets a brand and the supplier gets every printed field, so neither SemMarca
        // nor FornecedorIncompleto shows up in the clean cases.
        sql("UPDATE LIC_PRODUTO SET MARCA = 'BIC';"
            "UPDATE FORNECEDOR SET ENDERECO = 'RUA A, 1', CIDADE = 'JOINVILLE', FONE = '47 3333-0000', "
            "EMAIL = 'vendas@fornecedor.com.br'");
    }
    std::vector<Achado> confere(const QString& ajuste) {
        sql(ajuste);
        // ASSERT cannot be used in a function that returns a value, so a failed open is reported
        // with EXPECT and the check still runs.
        EXPECT_TRUE(modelo.abre(kChave));
        return ConfereProposta(modelo);
    }
};

struct Caso {
    // Becomes the suffix of the test name, so it may hold only letters, digits and underscores.
    const char* nome;
    QString tipoLic;
    QString ajuste;
    // Empty: nothing is found.
    std::vector<std::pair<TipoAchado, QString>> achados;
};

class CasosConferencia : public ConferePropostaTest, public ::testing::WithParamInterface<Caso> {};

// Worked numbers. 25 against a reference of 20 is (25 − 20) / 20 = 25% above. The lot total 10 + 5
// = 15 against 12 is also 25% above. 10 against an earlier 4 is 150% above, and against 25 it is
// 60% below; against 15 it is 33,33% below and gives nothing. Blank text counts as missing, just
// like NULL. An item without a value is not also reported as having no brand. A proposal whose
// version is NULL is not reported as changed after export.
const Caso kCasos[] = {
    {"Limpa", "ITEM", "", {}},
    {"LimpaPorLote", "LOTE", "", {}},
    {"ItemSemValor",
     "ITEM",
     "UPDATE LIC_PRODUTO SET VLR_UNT = NULL, MARCA = NULL WHERE SEQ = 1",
     {{TipoAchado::SemValor, "Seq. 1 (CANETA AZUL): sem valor unitário."}}},
    {"LoteEmParte",
     "LOTE",
     "UPDATE LIC_PRODUTO SET VLR_UNT = NULL WHERE SEQ = 1",
     {{TipoAchado::SemValor, "Lote 1: itens sem valor unitário: 1; o lote vai sem valor na proposta."}}},
    {"LoteSemValor",
     "LOTE",
     "UPDATE LIC_PRODUTO SET VLR_UNT = NULL; UPDATE LOTE SET DESC_LOTE = 'MATERIAL DE ESCRITÓRIO'",
     {{TipoAchado::SemValor, "Lote 1 (MATERIAL DE ESCRITÓRIO): nenhum item com valor unitário."}}},
    {"ItemAcimaDaReferencia",
     "ITEM",
     "UPDATE LIC_PRODUTO SET VLR_UNT = 25 WHERE SEQ = 1",
     {{TipoAchado::AcimaReferencia,
       "Seq. 1 (CANETA AZUL): valor unitário 25,0000 está 25,00% acima do valor de referência (20,0000)."}}},
    {"LoteAcimaDaReferencia",
     "LOTE",
     "UPDATE LOTE SET LOT_VLR_REF = 12",
     {{TipoAchado::AcimaReferencia,
       "Lote 1: total 15,00 está 25,00% acima do valor de referência do lote (12,00)."}}},
    // The same entity's price counts before a more recent one elsewhere.
    {"LongeDoPrecoAnterior",
     "ITEM",
     precoAnterior("1/2023", "4205407", 3, "2023-01-10", "4") + ";" +
         precoAnterior("2/2023", "4209102", 9, "2023-06-01", "9.5"),
     {{TipoAchado::LongeDoPrecoAnterior,
       "Seq. 1 (CANETA AZUL): valor unitário 10,0000 está 150,00% acima do preço anterior do fornecedor "
       "(4,0000)."}}},
    {"AbaixoDoPrecoAnterior",
     "ITEM",
     precoAnterior("1/2023", "4209102", 9, "2023-01-10", "25"),
     {{TipoAchado::LongeDoPrecoAnterior,
       "Seq. 1 (CANETA AZUL): valor unitário 10,0000 está 60,00% abaixo do preço anterior do fornecedor "
       "(25,0000)."}}},
    {"PertoDoPrecoAnterior", "ITEM", precoAnterior("1/2023", "4205407", 3, "2023-01-10", "15"), {}},
    {"SemMarca",
     "ITEM",
     "UPDATE LIC_PRODUTO SET MARCA = '  ' WHERE SEQ = 2",
     {{TipoAchado::SemMarca, "Seq. 2 (PRODUTO): sem marca."}}},
    {"SemGgrem",
     "ITEM",
     "UPDATE LICITACAO SET LIC_TP_OBJ = 6; UPDATE LIC_PRODUTO SET COD_GGREM = '123456' WHERE SEQ = 2",
     {{TipoAchado::SemGgrem, "Seq. 1 (CANETA AZUL): sem código GGREM."}}},
    {"DescontoTotal",
     "ITEM",
     "UPDATE LIC_PRODUTO SET ITE_PERC_DESC = 100 WHERE SEQ = 2",
     {{TipoAchado::DescontoTotal, "Seq. 2 (PRODUTO): desconto de 100,00%, que não deixa valor a receber."}}},
    {"CotaExclusivaDeOutros",
     "ITEM",
     "UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros'; UPDATE LIC_PRODUTO SET COTA_PRODUTO = 100 WHERE SEQ "
     "= 1",
     {{TipoAchado::CotaFornecedorOutros,
       "Seq. 1 (CANETA AZUL): Item Exclusivo com valor, mas o fornecedor é do tipo Outros."}}},
    {"LoteReservadoDeOutros",
     "LOTE",
     "UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros'; UPDATE LOTE SET LOT_TIPO_COTA = 2",
     {{TipoAchado::CotaFornecedorOutros,
       "Lote 1: lote de cota reservada com valor, mas o fornecedor é do tipo Outros."}}},
    {"FornecedorIncompleto",
     "ITEM",
     "UPDATE FORNECEDOR SET CIDADE = NULL, EMAIL = ' '",
     {{TipoAchado::FornecedorIncompleto,
       "Fornecedor (FORNECEDOR A): sem cidade, e-mail, que a proposta impressa mostra."}}},
    {"AlteradaAposExportar",
     "ITEM",
     "UPDATE LICITACAO SET VERSAO_GERACAO = 2, EXPORTADO = 'N'",
     {{TipoAchado::AlteradaAposExportacao,
       "Proposta: alterada depois da última exportação; o arquivo exportado não tem as alterações."}}},
    {"NuncaExportada", "ITEM", "UPDATE LICITACAO SET VERSAO_GERACAO = NULL, EXPORTADO = 'N'", {}},
    {"ReadequacaoPendente",
     "LOTE",
     "UPDATE LOTE SET LOT_VLR_READEQUA = 14;"
     "INSERT INTO READEQUA_PROD_LOTE (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
     "CPF_CNPJ, QTDE, VLR_UNIT) VALUES (1, 1001, 1, 2024, '15/2024', '4205407', 3, '12345678000195', 1, 9)",
     {{TipoAchado::ReadequacaoPendente, "Readequação: pedido importado e não respondido (lotes 1)."}}},
    // Answered, then a new request came: a line without value is still to answer.
    {"NovoPedidoDeReadequacao",
     "LOTE",
     "UPDATE LOTE SET LOT_VLR_READEQUA = 14; UPDATE LICITACAO SET READEQUA_EXPORTADA = 1;"
     "INSERT INTO READEQUA_PROD_LOTE (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
     "CPF_CNPJ, QTDE) VALUES (1, 1001, 1, 2024, '15/2024', '4205407', 3, '12345678000195', 1)",
     {{TipoAchado::ReadequacaoPendente, "Readequação: pedido importado e não respondido (lotes 1)."}}},
    {"ReadequacaoRespondida",
     "LOTE",
     "UPDATE LOTE SET LOT_VLR_READEQUA = 14; UPDATE LICITACAO SET READEQUA_EXPORTADA = 1;"
     "INSERT INTO READEQUA_PROD_LOTE (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
     "CPF_CNPJ, QTDE, VLR_UNIT) VALUES (1, 1001, 1, 2024, '15/2024', '4205407', 3, '12345678000195', 1, 9)",
     {}},
};

} // namespace

// Whole vectors are compared, so an extra, missing or reordered finding fails. The readjustment
// cases show a request still pending while it is not exported, or while any of its lines lacks
// VLR_UNIT.
TEST_P(CasosConferencia, FindsWhatTheCaseShows) {
    criaLimpa(GetParam().tipoLic);
    std::vector<std::pair<TipoAchado, QString>> achados;
    for (const Achado& a : confere(GetParam().ajuste))
        achados.emplace_back(a.tipo, a.linha());
    EXPECT_EQ(achados, GetParam().achados);
}

INSTANTIATE_TEST_SUITE_P(ConfereProposta, CasosConferencia, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Each finding names where to go: an item finding its item (and lot), a lot finding its first
// item without value, a lot total only its lot; proposal-wide findings nothing.
TEST_F(ConferePropostaTest, FindingsNameTheirItemAndLotInTheKindsOrder) {
    criaLimpa("LOTE");
    const std::vector<Achado> achados = confere(
        "UPDATE LIC_PRODUTO SET VLR_UNT = NULL WHERE SEQ = 1; UPDATE LIC_PRODUTO SET VLR_UNT = 30, "
        "MARCA = NULL WHERE SEQ = 2; UPDATE LOTE SET LOT_VLR_REF = 12; UPDATE FORNECEDOR SET FONE = NULL");
    // Findings come grouped by kind, not by item: the lot's SemValor, then seq 2's SemMarca, then
    // the supplier.
    ASSERT_EQ(achados.size(), 3u);
    EXPECT_EQ(achados[0].tipo, TipoAchado::SemValor);
    // Indexes are zero-based. Seq 1 is item 0, and lot number 1 is lot 0; the lot finding points
    // at its first item without a value.
    EXPECT_EQ(achados[0].item, 0u);
    EXPECT_EQ(achados[0].lote, 0u);
    // The lot has no total while an item has no value, so it is not above its reference.
    EXPECT_EQ(achados[1].tipo, TipoAchado::SemMarca);
    EXPECT_EQ(achados[1].item, 1u);
    EXPECT_EQ(achados[1].lote, 0u);
    EXPECT_EQ(achados[2].tipo, TipoAchado::FornecedorIncompleto);
    EXPECT_FALSE(achados[2].item);
    EXPECT_FALSE(achados[2].lote);
    // Only some kinds ask before an export: SemMarca does, SemGgrem does not.
    EXPECT_TRUE(PedeConfirmacao(TipoAchado::SemMarca));
    EXPECT_FALSE(PedeConfirmacao(TipoAchado::SemGgrem));
}

// Before an export: the findings are shown whatever they are, and only those that put the proposal
// at risk ask, once, with No as what Enter gives.
TEST_F(ConferePropostaTest, ExportAsksOnceOnlyForRiskyFindings) {
    criaLimpa("ITEM");
    ScriptedPrompter prompter;
    size_t mostrados = 0;
    // The display callback only records how many findings it received, so each call's count can be
    // checked.
    const auto mostra = [&](const std::vector<Achado>& a) { mostrados = a.size(); };

    sql("UPDATE FORNECEDOR SET FONE = NULL");
    ASSERT_TRUE(modelo.abre(kChave));
    // Only the supplier finding: it is shown, no question is asked, and the export may go on.
    EXPECT_TRUE(ConfereAntesDeExportar(modelo, prompter, mostra));
    EXPECT_EQ(mostrados, 1u);
    EXPECT_TRUE(prompter.boxes().empty());

    sql("UPDATE LIC_PRODUTO SET VLR_UNT = NULL; UPDATE LIC_PRODUTO SET MARCA = NULL");
    ASSERT_TRUE(modelo.abre(kChave));
    // Answers here are keyed by question, so each call finds the No or Yes set for
    // ExportarComAvisos.
    prompter.answer(Pergunta::ExportarComAvisos, false);
    EXPECT_FALSE(ConfereAntesDeExportar(modelo, prompter, mostra));
    // Two items without a value, plus the supplier still missing its phone from the first step,
    // gives 3 shown. The question counts only the 2 risky ones, and items without a value are not
    // reported for their brand as well.
    EXPECT_EQ(mostrados, 3u);
    prompter.answer(Pergunta::ExportarComAvisos, true);
    EXPECT_TRUE(ConfereAntesDeExportar(modelo, prompter, mostra));
    // One question for each call: two calls give two identical texts.
    EXPECT_EQ(prompter.texts(),
              QStringList(2, QString::fromUtf8("A conferência da proposta encontrou 2 avisos de "
                                               "valor ou marca.\rExportar mesmo assim?")));
    EXPECT_TRUE(FormaDaPergunta(Pergunta::ExportarComAvisos).padraoSeguro);
}

// Lots priced in part bring the export's own question: that one is asked instead.
TEST_F(ConferePropostaTest, PartlyPricedLotsLeaveTheQuestionToTheExport) {
    criaLimpa("LOTE");
    sql("UPDATE LIC_PRODUTO SET VLR_UNT = NULL WHERE SEQ = 1");
    ASSERT_TRUE(modelo.abre(kChave));
    ScriptedPrompter prompter;
    std::vector<Achado> mostrados;
    // The lot-level SemValor is still shown. The question is left to the export's own question
    // about partly priced lots, so no box opens and the result is true.
    EXPECT_TRUE(
        ConfereAntesDeExportar(modelo, prompter, [&](const std::vector<Achado>& a) { mostrados = a; }));
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].tipo, TipoAchado::SemValor);
    EXPECT_TRUE(prompter.boxes().empty());
}
