/*
 * Tests the proposal situation list and the single-proposal lookup. It covers ordering by latest
 * change, supplier name, export moment, case-insensitive keys and the readjustment-pending flag.
 * The helper proposta inserts a LICITACAO row for supplier 111 (or another document) with optional
 * change and price dates. chave builds the matching key, and processos reads the process codes in
 * the order SituacaoPropostas returns them.
 */
#include "data/propostas/SituacaoPropostas.h"
#include "data/propostas/MarcaAlteracao.h"
#include "data/registro/GravacoesExportacao.h"
#include "support/BancoTemporario.h"

#include <QDateTime>

namespace {

class SituacaoPropostasTest : public ::testing::Test {
protected:
    // A proposal row of supplier 111 with the given dates (NULL when empty).
    static void proposta(const QString& processo, const QString& dataAlteracao, const QString& dataPreco,
                         const QString& documento = "111") {
        // An empty date becomes SQL NULL; any other text is placed between quotes as given.
        const auto valor = [](const QString& t) {
            return t.isEmpty() ? QStringLiteral("NULL") : "'" + t + "'";
        };
        Executa("INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, DES_GESTORA, "
                "MODALIDADE, TIPO_LIC, EXPORTADO, DATA_ALTERACAO, DATA_PRECO) VALUES (2024, '" +
                processo + "', '4205407', 3, '" + documento + "', 'PREFEITURA', 'PREGÃO', 'LOTE', 'N', " +
                valor(dataAlteracao) + ", " + valor(dataPreco) + ")");
    }
    // Year 2024, municipality 4205407, unit 3 and supplier 111 match the rows that proposta
    // inserts by default.
    static ChaveProposta chave(const QString& processo) { return {2024, processo, "4205407", 3, "111"}; }
    static QStringList processos() {
        QStringList lista;
        for (const SituacaoProposta& s : SituacaoPropostas(BancoOfertix()))
            lista << s.cabecalho.chave.processo;
        return lista;
    }

    BancoTemporario banco;
};

// The last change is the later of the two dates. 3/2024 has 03-06 08:00 against a price date of
// 03-02, and 2/2024 has 03-05 09:00 against 03-01, so 3/2024 comes first. The two proposals
// without dates follow, with 4/2024 before 1/2024.
TEST_F(SituacaoPropostasTest, MostRecentlyChangedFirstByPriceOrByOperation) {
    proposta("1/2024", "", "");
    proposta("2/2024", "2024-03-01T10:00:00", "2024-03-05T09:00:00");
    proposta("3/2024", "2024-03-06T08:00:00", "2024-03-02");
    proposta("4/2024", "", "");
    EXPECT_EQ(processos(), QStringList({"3/2024", "2/2024", "4/2024", "1/2024"}));

    const std::vector<SituacaoProposta> lista = SituacaoPropostas(banco.db());
    EXPECT_EQ(lista[0].ultimaAlteracao, "2024-03-06T08:00:00");
    EXPECT_EQ(lista[1].ultimaAlteracao, "2024-03-05T09:00:00");
    // A proposal with no dates reports an empty last change.
    EXPECT_EQ(lista[2].ultimaAlteracao, "");

    // Marking a change on 1/2024 gives it the newest date, moving it ahead of the dated ones.
    MarcaAlteracao(banco.db(), chave("1/2024"));
    EXPECT_EQ(processos().front(), "1/2024");
}

TEST_F(SituacaoPropostasTest, SupplierNameAndExportMoment) {
    proposta("1/2024", "", "");
    proposta("2/2024", "", "", "999");
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('111', 'COMERCIAL SÃO JOÃO', 1)");
    // left(19) keeps date and time to the second, the 19 characters the stored export moment must
    // have, so the two compare as strings.
    const QString antes = QDateTime::currentDateTime().toString(Qt::ISODate).left(19);
    // Export sets the flag to "S" and records the moment, which must be no earlier than the time
    // taken just before.
    GravaExportada(banco.db(), chave("1/2024"));

    const std::optional<SituacaoProposta> s = SituacaoDaProposta(banco.db(), chave("1/2024"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fornecedor, QString::fromUtf8("COMERCIAL SÃO JOÃO"));
    EXPECT_EQ(s->cabecalho.exportado, "S");
    EXPECT_GE(s->dataExportacao, antes);
    EXPECT_EQ(s->dataExportacao.size(), 19);
    // A supplier with no FORNECEDOR row and no export still yields a situation, with an empty name
    // and an empty export moment.
    const std::optional<SituacaoProposta> semCadastro =
        SituacaoDaProposta(banco.db(), {2024, "2/2024", "4205407", 3, "999"});
    ASSERT_TRUE(semCadastro);
    EXPECT_EQ(semCadastro->fornecedor, "");
    EXPECT_EQ(semCadastro->dataExportacao, "");
}

TEST_F(SituacaoPropostasTest, OneProposalIsFoundIgnoringLetterCaseAndAMissingOneIsNot) {
    proposta("15/2024-A", "", "");
    // The key's "15/2024-a" finds "15/2024-A", and the result carries the stored spelling.
    const std::optional<SituacaoProposta> s = SituacaoDaProposta(banco.db(), chave("15/2024-a"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cabecalho.chave.processo, "15/2024-A");
    EXPECT_FALSE(SituacaoDaProposta(banco.db(), chave("16/2024")));
}

// Pending means the lot has a readjustment value other than 0 or NULL, and either the answer is
// not exported or some line still has no price. For example, 1000 with the answer exported but a
// NULL line price is pending, while 0 is never pending.
TEST_F(SituacaoPropostasTest, ReadjustmentAwaitsAnAnswerUntilEveryLineIsPricedAndExported) {
    struct Caso {
        const char* nome;
        const char* valorLote;  // LOT_VLR_READEQUA
        const char* exportada;  // READEQUA_EXPORTADA
        const char* valorLinha; // VLR_UNIT of the one line
        bool pendente;
    };
    const Caso casos[] = {
        {"no request", "NULL", "NULL", "NULL", false},
        {"request not answered", "1000", "NULL", "NULL", true},
        {"lines typed, answer not exported", "1000", "0", "10", true},
        {"answer exported", "1000", "1", "10", false},
        {"a later request with a line still empty", "1000", "1", "NULL", true},
        {"a lot no longer readjusted", "0", "0", "NULL", false},
    };
    proposta("1/2024", "", "");
    // One lot with one readjustment line, so each case's UPDATEs, which have no WHERE, set exactly
    // that lot, proposal and line.
    Executa("INSERT INTO LOTE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, NRO_LOTE, CPF_CNPJ) VALUES "
            "(2024, '1/2024', '4205407', 3, 1, '111')");
    Executa("INSERT INTO READEQUA_PROD_LOTE (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, "
            "RED_GESTORA, CPF_CNPJ, QTDE, SEQ_ITEM) VALUES (1, 10, 1, 2024, '1/2024', '4205407', 3, '111', "
            "100, 0)");
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE LOTE SET LOT_VLR_READEQUA = %1").arg(c.valorLote));
        Executa(QStringLiteral("UPDATE LICITACAO SET READEQUA_EXPORTADA = %1").arg(c.exportada));
        Executa(QStringLiteral("UPDATE READEQUA_PROD_LOTE SET VLR_UNIT = %1").arg(c.valorLinha));
        // The single lookup and the full list must agree on every case.
        EXPECT_EQ(SituacaoDaProposta(banco.db(), chave("1/2024"))->readequacaoPendente, c.pendente) << c.nome;
        EXPECT_EQ(SituacaoPropostas(banco.db()).front().readequacaoPendente, c.pendente) << c.nome;
    }
}

} // namespace
