/*
 * Checks that CarregaProposta rebuilds one supplier's proposal in lot and row order, that an
 * unknown key gives nullopt, that its statement count does not grow with the items, and that
 * ListaPropostas lists headers newest first. Each test makes its own BancoTemporario, seeds it
 * with SQL through RodaSql on its file, and then reads through its db(). resumoItens flattens the
 * loaded items into strings, so one comparison covers order, lots, prices and quantities.
 */
#include "support/BancoTemporario.h"
#include "support/banco/BancoTeste.h"

#include "data/CarregaProposta.h"
#include "data/sqlite/ContadorComandos.h"

#include <gtest/gtest.h>

namespace {

// Matches the seeded rows of supplier 12345678000195; the rows of 99999999000191 share every other
// key field, so only CPF_CNPJ keeps them out of the load.
const ChaveProposta kChave{2024, "7/2024", "4205407", 3, "12345678000195"};

// A lot process: two lots, items out of order, sub-items sharing SEQ and COD_PRODUTO, empty
// columns, and rows of another supplier's proposal for the same process.
void criaProposta(const QString& arquivo) {
    // Rows go in out of the order the load must return: lot 2 before lot 1, sub-item '1.b' before
    // '1.a', SEQ_ITEM 2 before 1, ACME before ZETA. The other supplier's header has VERSAO_GERACAO
    // 1, so a header read from the wrong row fails the version check.
    RodaSql(
        arquivo,
        "INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('12345678000195', "
        "'Papelaria Central', 2, 'ME');"
        "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, NUM_LIC, TIPO_LIC, "
        "DATA_GERACAO, VERSAO_GERACAO, EXPORTADO, LIC_MAIOR_DESCONTO) VALUES "
        "(2024, '7/2024', '4205407', 3, '12345678000195', '12/2024', 'LOTE', '2024-03-05', 2, 'S', 1),"
        "(2024, '7/2024', '4205407', 3, '99999999000191', '12/2024', 'LOTE', '2024-03-05', 1, 'N', 1);"
        "INSERT INTO LOTE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, NRO_LOTE, DESC_LOTE, CPF_CNPJ, "
        "LOT_VLR_REF) VALUES (2024, '7/2024', '4205407', 3, 2, 'Segundo', '12345678000195', 1000),"
        "(2024, '7/2024', '4205407', 3, 1, 'Primeiro', '12345678000195', NULL);"
        "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
        "NRO_LOTE, DESC_PRODUTO, VLR_UNT, ITE_SUB_ITEM, MARCA) VALUES "
        "(3, 30, 2024, '7/2024', '4205407', 3, '12345678000195', 1, 'C', 1.23456, NULL, 'ACME'),"
        "(1, 10, 2024, '7/2024', '4205407', 3, '12345678000195', 2, 'A', NULL, '1.b', ''),"
        "(1, 10, 2024, '7/2024', '4205407', 3, '12345678000195', 2, 'A', 2, '1.a', ''),"
        "(2, 20, 2024, '7/2024', '4205407', 3, '12345678000195', 1, 'B', 5, NULL, ''),"
        "(2, 20, 2024, '7/2024', '4205407', 3, '99999999000191', 1, 'X', 5, NULL, '');"
        "INSERT INTO LIC_PRODUTO_QTDE (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
        "RED_GESTORA, CPF_CNPJ, QTDE) VALUES "
        "(2, 1, 10, 2024, '7/2024', '4205407', 3, '12345678000195', 5),"
        "(1, 1, 10, 2024, '7/2024', '4205407', 3, '12345678000195', 10),"
        "(1, 2, 20, 2024, '7/2024', '4205407', 3, '12345678000195', NULL),"
        "(1, 2, 20, 2024, '7/2024', '4205407', 3, '99999999000191', 7);"
        "INSERT INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ, "
        "MARCA) VALUES (2024, '7/2024', '4205407', 3, '12345678000195', 30, 3, 'ACME'),"
        "(2024, '7/2024', '4205407', 3, '12345678000195', 10, 1, 'ZETA');");
}

// Each line holds SEQ/COD_PRODUTO followed directly by the sub-item, then the lot (-1 when
// absent), the price in ten-thousandths and seqItem=qtde pairs; SEQ 1, code 10, sub-item '1.a',
// lot 2, price 2 and quantities 10 and 5 give '1/101.a lote 2 preço 20000 [1=10 2=5]'.
QStringList resumoItens(const PropostaArmazenada& p) {
    QStringList linhas;
    for (const ItemArmazenado& i : p.itens) {
        QStringList qtdes;
        // A NULL QTDE prints as '-', as in the '[1=-]' expected for item 2/20.
        for (const QuantidadeArmazenada& q : i.quantidades)
            qtdes << QString::number(q.seqItem) + '=' + (q.qtde ? QString::number(*q.qtde) : "-");
        linhas << QStringLiteral("%1/%2%3 lote %4 preço %5 [%6]")
                      .arg(i.seq)
                      .arg(i.codProduto)
                      .arg(i.iteSubItem)
                      .arg(i.nroLote.value_or(-1))
                      .arg(i.vlrUnt ? QString::number(i.vlrUnt->dezMilesimos()) : "-")
                      .arg(qtdes.join(' '));
    }
    return linhas;
}

} // namespace

TEST(CarregaProposta, ReadsTheWholeProposalInLotOrder) {
    BancoTemporario banco;
    criaProposta(banco.arquivo());
    const std::optional<PropostaArmazenada> p = CarregaProposta(banco.db(), kChave);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->cabecalho.chave, kChave);
    EXPECT_EQ(p->cabecalho.numLic, "12/2024");
    EXPECT_EQ(p->cabecalho.dataGeracao, QDate(2024, 3, 5));
    EXPECT_EQ(p->cabecalho.versaoGeracao, 2);
    EXPECT_TRUE(p->cabecalho.porLote());
    EXPECT_TRUE(p->cabecalho.maiorDesconto());
    EXPECT_FALSE(p->cabecalho.diferenciada());
    EXPECT_FALSE(p->cabecalho.enviarVlrRef);
    ASSERT_TRUE(p->fornecedor);
    EXPECT_EQ(p->fornecedor->tipoFornecedor, "ME");

    // Lot 1 comes first though it was inserted second, and its NULL LOT_VLR_REF loads as an empty
    // optional.
    ASSERT_EQ(p->lotes.size(), 2u);
    EXPECT_EQ(p->lotes[0].nroLote, 1);
    EXPECT_FALSE(p->lotes[0].vlrRef);
    EXPECT_EQ(p->lotes[1].vlrRef, 1000.0);

    // Lot 1 first, then lot 2; the money is kept to four decimals; rows follow their SEQ_ITEM.
    EXPECT_EQ(resumoItens(*p),
              QStringList({"2/20 lote 1 preço 50000 [1=-]", "3/30 lote 1 preço 12346 []",
                           "1/101.a lote 2 preço 20000 [1=10 2=5]", "1/101.b lote 2 preço - [1=10 2=5]"}));
    // The ZETA row for product 10 comes first although it was inserted after ACME for product 30.
    ASSERT_EQ(p->marcas.size(), 2u);
    EXPECT_EQ(p->marcas[0].codProduto, 10);
    EXPECT_EQ(p->marcas[0].marca, "ZETA");
}

TEST(CarregaProposta, MissingProposalIsNullopt) {
    BancoTemporario banco;
    criaProposta(banco.arquivo());
    ChaveProposta outra = kChave;
    outra.processo = "8/2024";
    EXPECT_FALSE(CarregaProposta(banco.db(), outra));
}

// Loads once with the four seeded items and counts the statements, then adds 190 items and expects
// exactly as many statements, so no statement may run per item.
TEST(CarregaProposta, CostsTheSameStatementsWhateverTheItemCount) {
    BancoTemporario banco;
    criaProposta(banco.arquivo());
    long long poucos = 0;
    {
        ContadorComandos contador(banco.db());
        CarregaProposta(banco.db(), kChave);
        poucos = contador.total();
    }
    QString mais;
    // SEQ 10 to 199 gives 190 items in lot 1, each with COD_PRODUTO equal to its SEQ and no price
    // or quantity; with the 4 seeded items that is 194.
    for (int seq = 10; seq < 200; ++seq)
        mais +=
            QStringLiteral("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
                           "RED_GESTORA, CPF_CNPJ, NRO_LOTE) VALUES (%1, %1, 2024, '7/2024', '4205407', 3, "
                           "'12345678000195', 1);")
                .arg(seq);
    RodaSql(banco.arquivo(), mais);
    ContadorComandos contador(banco.db());
    EXPECT_EQ(CarregaProposta(banco.db(), kChave)->itens.size(), 194u);
    EXPECT_EQ(contador.total(), poucos);
}

TEST(ListaPropostas, NewestYearAndProcessFirst) {
    BancoTemporario banco;
    RodaSql(banco.arquivo(),
            "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ) VALUES "
            "(2023, '9', '1', 1, 'a'), (2024, '10', '1', 1, 'a'), (2024, '2', '1', 1, 'a');");
    QStringList ordem;
    for (const CabecalhoProposta& c : ListaPropostas(banco.db()))
        ordem << QString::number(c.chave.ano) + '/' + c.chave.processo;
    // '2' comes before '10' within 2024, so processes follow descending text order, not numeric
    // order; years descend, 2024 before 2023.
    EXPECT_EQ(ordem, QStringList({"2024/2", "2024/10", "2023/9"}));
}
