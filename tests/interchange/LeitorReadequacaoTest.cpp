/*
 * Feeds readjustment requests to LeArquivoReadequacao. Most are built inline around one lot with
 * one item; one comes from a stored two-lot file. Accepted files become a flat item list in which
 * every item carries its lot's number and value. Bad values in an otherwise valid request throw an
 * Erro whose message explains the conversion. A file of another kind is refused whole with an
 * ArquivoRecusado whose message the import shows. The tests also cover both decimal marks, entity
 * decoding, text widths and numeric column limits.
 */
#include "interchange/LeitorReadequacao.h"
#include "core/Erro.h"
#include "interchange/ArquivoRecusado.h"
#include "interchange/LeituraArquivoXml.h"

#include <gtest/gtest.h>

namespace {

const QString kPedido = QStringLiteral(OFERTIX_TEST_DATA "/readequacao/pedido_dois_lotes.xml");

// A request of one lot with one item, its lot and item elements given.
std::string pedido(const std::string& lote, const std::string& item,
                   const std::string& tipoXml = "<TipoXML>READEQUACAOLOTE</TipoXML>") {
    return "<ReadequacaoValorLote><DadosGerais><vAPP>OFTX1.00.33</vAPP><vAPPMin>OFTX1.00.32</vAPPMin>"
           "<AnoProcesso>2024</AnoProcesso><NumProcesso>15/2024</NumProcesso><Municipio>4205407</Municipio>"
           "<CodEntidade>3</CodEntidade>" +
           tipoXml +
           "<DocFornecedor>12345678000195</DocFornecedor></DadosGerais>"
           "<DadosLote><Lote><NumLote>1</NumLote>" +
           lote + "<ProdutosLote><Produto><Seq>1</Seq><CodigoProd>10</CodigoProd>" + item +
           "</Produto></ProdutosLote></Lote></DadosLote></ReadequacaoValorLote>";
}

// Expected values for one request; the refusal cases leave them at zero because only the thrown
// message is checked.
struct Caso {
    const char* nome;
    std::string texto;
    double valorLote;
    double qtde;
    QString descProd;
};

} // namespace

TEST(LeitorReadequacao, ReadsBothDecimalMarksAndDecodesEntitiesInTextsOnly) {
    // A dot or a comma is read as the decimal mark. An empty or missing ValorLote reads as 0.
    // Entities such as &amp; and &ccedil; are decoded in DescProd.
    const Caso casos[] = {
        {"ponto", pedido("<ValorLote>12.5</ValorLote>", "<QuantidadeTotal>2.25</QuantidadeTotal>"), 12.5,
         2.25, ""},
        {"virgula", pedido("<ValorLote>12,5</ValorLote>", "<QuantidadeTotal>2,25</QuantidadeTotal>"), 12.5,
         2.25, ""},
        {"sem valor", pedido("<ValorLote></ValorLote>", "<QuantidadeTotal>1</QuantidadeTotal>"), 0, 1, ""},
        {"ausente", pedido("", "<QuantidadeTotal>1</QuantidadeTotal>"), 0, 1, ""},
        {"entidades",
         pedido("", "<DescProd>A &amp; B &ccedil;</DescProd><QuantidadeTotal>1</QuantidadeTotal>"), 0, 1,
         "A & B ç"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ArquivoReadequacao a = LeArquivoReadequacao(std::string(c.texto));
        ASSERT_EQ(a.itens.size(), 1u);
        EXPECT_EQ(a.itens[0].valorLote, c.valorLote);
        EXPECT_EQ(a.itens[0].qtde, c.qtde);
        EXPECT_EQ(a.itens[0].descProd, c.descProd);
    }
}

TEST(LeitorReadequacao, RefusesBadValuesWithTheConversionMessage) {
    // A value with both a thousands and a decimal mark is refused, as is a missing or empty
    // quantity or a lot with no ProdutosLote.
    const Caso casos[] = {
        {"milhar no lote", pedido("<ValorLote>1.234,5</ValorLote>", "<QuantidadeTotal>1</QuantidadeTotal>"),
         0, 0, ""},
        {"milhar no item", pedido("", "<QuantidadeTotal>1.234,5</QuantidadeTotal>"), 0, 0, ""},
        {"sem quantidade", pedido("", ""), 0, 0, ""},
        {"quantidade vazia", pedido("", "<QuantidadeTotal></QuantidadeTotal>"), 0, 0, ""},
        {"sem ProdutosLote",
         "<ReadequacaoValorLote><DadosGerais><vAPP>OFTX1.00.33</vAPP><vAPPMin>OFTX1.00.32"
         "</vAPPMin><TipoXML>READEQUACAOLOTE</TipoXML></DadosGerais><DadosLote><Lote>"
         "<NumLote>1</NumLote></Lote></DadosLote></ReadequacaoValorLote>",
         0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            LeArquivoReadequacao(std::string(c.texto));
            ADD_FAILURE() << "accepted";
        } catch (const ArquivoRecusado&) {
            ADD_FAILURE() << "refused whole";
        } catch (const Erro& e) {
            EXPECT_FALSE(e.mensagem().isEmpty());
        }
    }
}

// The text is shown in an error box by the import, which then stops silently.
TEST(LeitorReadequacao, ForeignFilesAreRefusedWholeWithTheirErrorText) {
    // A different root, TipoXML PROPOSTA or no TipoXML at all each give an error box (aviso()
    // false) with the text listed.
    const struct {
        const char* nome;
        std::string texto;
        QString caixa;
    } casos[] = {
        {"outra raiz", "<Licitacao><DadosGerais/></Licitacao>", "Arquivo Inválido!"},
        {"proposta", pedido("", "", "<TipoXML>PROPOSTA</TipoXML>"),
         "Este documento XML não é referente a uma readequação do Valor do Lote!"},
        {"sem TipoXML", pedido("", "", ""),
         "Este documento XML não é referente a uma readequação do Valor do Lote!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            LeArquivoReadequacao(std::string(c.texto));
            ADD_FAILURE() << "accepted";
        } catch (const ArquivoRecusado& recusa) {
            EXPECT_FALSE(recusa.aviso());
            EXPECT_EQ(recusa.mensagem(), c.caixa);
        }
    }
}

TEST(LeitorReadequacao, StagesTwoLotsOfTwoItemsEachWithItsLotValues) {
    // The stored request is read from disk first, then parsed like the inline ones.
    const ArquivoReadequacao a = LeArquivoReadequacao(LeArquivoXml(kPedido));
    const DadosGeraisReadequacao& d = a.dadosGerais;
    EXPECT_EQ(d.vAPP, "OFTX1.00.33");
    EXPECT_EQ(d.chave(), (ChaveProposta{2024, "15/2024", "4205407", 3, "12345678000195"}));
    EXPECT_EQ(d.desEntidade, "PREFEITURA DE S&O JOSÉ");
    EXPECT_EQ(d.dataGeracao, "01/03/2024");
    EXPECT_EQ(d.tipoXML, "READEQUACAOLOTE");
    // Two lots of two items each become four rows, in file order.
    ASSERT_EQ(a.itens.size(), 4u);
    const struct {
        int lote, seq, produto;
        double valorLote, qtde;
    } esperados[] = {{1, 1, 1001, 12.5, 2},
                     {1, 2, 1002, 12.5, 3.5},
                     {2, 3, 1003, 1000.25, 4.25},
                     {2, 4, 1004, 1000.25, 1}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.itens[i].numLote, esperados[i].lote);
        EXPECT_EQ(a.itens[i].seq, esperados[i].seq);
        EXPECT_EQ(a.itens[i].codProduto, esperados[i].produto);
        // Both items of a lot carry the same lot value: 12.5 for lot 1 and 1000.25 for lot 2.
        EXPECT_EQ(a.itens[i].valorLote, esperados[i].valorLote);
        EXPECT_EQ(a.itens[i].qtde, esperados[i].qtde);
    }
    EXPECT_EQ(a.itens[0].descLote, "MATERIAL DE CONSTRUçÃO");
    EXPECT_EQ(a.itens[0].tipoProposta, 1);
    EXPECT_EQ(a.itens[0].tipoCotaLote, 2);
    EXPECT_EQ(a.itens[0].siglaUnidMedida, "SC");
    // The first item of lot 2 has no proposal type, which stays empty rather than becoming 0.
    EXPECT_EQ(a.itens[2].tipoProposta, std::nullopt);
}

TEST(LeitorReadequacao, CutsTextsToTheirWidths) {
    // 70 letters in DescLote come back as 60, and a ten-letter unit sign as seven.
    const ArquivoReadequacao a = LeArquivoReadequacao(
        pedido("<DescLote>" + std::string(70, 'L') + "</DescLote>",
               "<SiglaUnidMedida>ABCDEFGHIJ</SiglaUnidMedida><QuantidadeTotal>1</QuantidadeTotal>"));
    EXPECT_EQ(a.itens[0].descLote, QString(60, 'L'));
    EXPECT_EQ(a.itens[0].siglaUnidMedida, "ABCDEFG");
}

// Quantities may have at most 11 integer digits and 4 decimals, and lot values 13 and 2. Exactly
// at the limit is accepted; beyond it, at either sign, the Erro names the element and quotes its
// text as written.
TEST(LeitorReadequacao, NumbersTheColumnsCannotHoldRefuseTheFileNamingTheElement) {
    struct Limite {
        const char* nome;
        std::string texto;
        const char* mensagem; // empty: accepted
    };
    const Limite casos[] = {
        {"quantidade enorme", pedido("", "<QuantidadeTotal>1e308</QuantidadeTotal>"),
         "O valor do elemento QuantidadeTotal (1e308) passa do limite de 99.999.999.999,9999."},
        {"quantidade de 12 dígitos", pedido("", "<QuantidadeTotal>100000000000</QuantidadeTotal>"),
         "O valor do elemento QuantidadeTotal (100000000000) passa do limite de 99.999.999.999,9999."},
        {"quantidade negativa enorme", pedido("", "<QuantidadeTotal>-1e12</QuantidadeTotal>"),
         "O valor do elemento QuantidadeTotal (-1e12) passa do limite de 99.999.999.999,9999."},
        {"quantidade no limite", pedido("", "<QuantidadeTotal>99999999999.9999</QuantidadeTotal>"), ""},
        {"lote enorme", pedido("<ValorLote>1e13</ValorLote>", "<QuantidadeTotal>1</QuantidadeTotal>"),
         "O valor do elemento ValorLote (1e13) passa do limite de 9.999.999.999.999,99."},
        {"lote no limite",
         pedido("<ValorLote>9999999999999.99</ValorLote>", "<QuantidadeTotal>1</QuantidadeTotal>"), ""},
    };
    for (const Limite& c : casos) {
        SCOPED_TRACE(c.nome);
        // Stays empty when nothing is thrown, matching the empty message of the accepted cases.
        QString recusa;
        try {
            LeArquivoReadequacao(std::string(c.texto));
        } catch (const Erro& e) {
            recusa = e.mensagem();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.mensagem));
    }
}
