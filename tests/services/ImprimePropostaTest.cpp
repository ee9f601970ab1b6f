// Which proposal a report prints: the exported check, the PDF's name and the dialog's choices.
#include "support/BancoTemporario.h"

#include "core/Erro.h"
#include "services/ImprimeProposta.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Inserts one LICITACAO row bound in column order. A missing versao binds a typed null int, not
// zero. ASSERT_TRUE failures here return only from this helper, and the test goes on.
void insere(const ChaveProposta& c, const QString& tipoLic, const QString& exportado, const QString& gestora,
            std::optional<int> versao = 3) {
    QSqlQuery q(BancoOfertix());
    ASSERT_TRUE(
        q.prepare("INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, TIPO_LIC, "
                  "EXPORTADO, DES_GESTORA, VERSAO_GERACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v :
         {QVariant(c.ano), QVariant(c.processo), QVariant(c.municipio), QVariant(c.redGestora),
          QVariant(c.cpfCnpj), QVariant(tipoLic), QVariant(exportado), QVariant(gestora),
          versao ? QVariant(*versao) : QVariant(QMetaType(QMetaType::Int))})
        q.addBindValue(v);
    ASSERT_TRUE(q.exec());
}

// The two keys differ only in processo, so the item and lot proposals share entity and supplier.
const ChaveProposta kItem{2024, "15/2024", "4205407", 3, "12345678000195"};
const ChaveProposta kLote{2024, "16/2024", "4205407", 3, "12345678000195"};

TEST(ImprimeProposta, SoPropostaExportada) {
    BancoTemporario banco;
    insere(kItem, "ITEM", "S", "PREFEITURA");
    insere(kLote, "LOTE", "N", "PREFEITURA");
    // Only kItem is exported at this point, and it loads.
    const PropostaImpressa p = CarregaPropostaImpressa(banco.db(), kItem);
    EXPECT_TRUE(p.porItem());
    EXPECT_EQ(p.proposta.cabecalho.chave, kItem);
    // The PDF name takes processo with '/' turned into '-', then the year; the fixed suffix does
    // not follow VERSAO_GERACAO (3 here), as NomeDoPdf also shows.
    EXPECT_EQ(p.nomeArquivoPdf, "Prop15-2024-2024vOFTX1.00.33.pdf");

    // An unexported proposal and a key with no row at all get the same refusal message.
    for (const ChaveProposta& recusada : {kLote, ChaveProposta{2023, "1/2023", "4205407", 3, "1"}}) {
        try {
            CarregaPropostaImpressa(banco.db(), recusada);
            ADD_FAILURE() << "aceitou " << recusada.processo.toStdString();
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), "A proposta ainda não foi exportada. ");
        }
    }
    // Once every row is exported, the lot proposal loads and reports that it is not by item.
    BancoOfertix().exec("UPDATE LICITACAO SET EXPORTADO = 'S'");
    EXPECT_FALSE(CarregaPropostaImpressa(banco.db(), kLote).porItem());
}

TEST(ImprimeProposta, NomeDoPdf) {
    CabecalhoProposta c;
    c.chave = {2024, "12/2024", "1", 1, "1"};
    // The version 7 is left out of the name below.
    c.versaoGeracao = 7;
    // The export's name, whatever the export counter says.
    EXPECT_EQ(NomeArquivoPdf(c), "Prop12-2024-2024vOFTX1.00.33.pdf");
    // Each character a file name cannot hold becomes '-': nine such characters give eight dashes
    // between the letters.
    c.chave.processo = "A\\B:C*D?E\"F<G>H|I";
    EXPECT_EQ(NomeArquivoPdf(c), "PropA-B-C-D-E-F-G-H-I-2024vOFTX1.00.33.pdf");
}

// The process list: the year's processes, newest number first, by supplier, by entity, by both
// or by neither. A value with a quote is a value, not part of a filter text.
TEST(ImprimeProposta, ListaDeProcessosFiltrada) {
    BancoTemporario banco;
    insere({2024, "1/2024", "100", 1, "111"}, "ITEM", "S", "B");
    insere({2024, "2/2024", "200", 1, "111"}, "ITEM", "S", "A");
    insere({2024, "3/2024", "100", 1, "222"}, "ITEM", "S", "B");
    insere({2023, "9/2023", "100", 1, "111"}, "ITEM", "S", "B");
    const auto processos = [&](const QString& doc, const QString& mun) {
        QStringList lista;
        for (const CabecalhoProposta& c : ListaProcessosImpressao(banco.db(), 2024, doc, mun))
            lista << c.chave.processo;
        return lista;
    };
    // Only 2024 rows are listed (9/2023 is left out), highest process number first.
    EXPECT_EQ(processos("", ""), QStringList({"3/2024", "2/2024", "1/2024"}));
    EXPECT_EQ(processos("111", ""), QStringList({"2/2024", "1/2024"}));
    EXPECT_EQ(processos("", "100"), QStringList({"3/2024", "1/2024"}));
    EXPECT_EQ(processos("111", "100"), QStringList({"1/2024"}));
    // The quote is bound as part of the value and matches no CPF_CNPJ, so the list is empty rather
    // than widened.
    EXPECT_EQ(processos("111' OR '1'='1", ""), QStringList());

    // The four rows hold two distinct entity and municipality pairs, listed with "A" first.
    const auto entidades = ListaEntidadesImpressao(banco.db());
    ASSERT_EQ(entidades.size(), 2u);
    EXPECT_EQ(entidades[0].desGestora, "A");
    EXPECT_EQ(entidades[0].municipio, "200");
    EXPECT_FALSE(OfereceCotaPrincipal(banco.db()));
    // Adding this row is what turns OfereceCotaPrincipal true.
    insere({2024, "5/2024", "3502804", 1, "111"}, "ITEM", "S", "0 PRIMEIRA");
    EXPECT_TRUE(OfereceCotaPrincipal(banco.db()));
}

TEST(ImprimeProposta, FornecedoresPorNome) {
    BancoTemporario banco;
    BancoOfertix().exec(
        "INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('2', 'ZULU', 2), ('1', 'ALFA', 1)");
    // Suppliers come sorted by name, so ALFA comes first even though it was inserted second.
    const auto lista = ListaFornecedoresImpressao(banco.db());
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].nome, "ALFA");
    EXPECT_EQ(lista[0].cpfCnpj, "1");
}

} // namespace
