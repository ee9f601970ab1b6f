/*
 * Checks that GravaProposta writes a PropostaArmazenada that CarregaProposta reads back equal. It
 * also checks that it reports each part's row count and each row written, keeps one brand row per
 * item, and writes nothing when a row is refused. processoPorLote fills every column and
 * processoPorItemVazio leaves every optional value empty, so the round trip covers both filled and
 * NULL columns.
 */
#include "support/BancoTemporario.h"

#include "core/Erro.h"
#include "data/CarregaProposta.h"
#include "data/fornecedores/Fornecedores.h"
#include "data/propostas/GravaProposta.h"

#include <gtest/gtest.h>

namespace {

// Sets SEQ, code and lot; every other member keeps its default.
ItemArmazenado item(int seq, qint64 codigo, std::optional<int> lote) {
    ItemArmazenado i;
    i.seq = seq;
    i.codProduto = codigo;
    i.nroLote = lote;
    return i;
}

// A lot process with every column given, in the order CarregaProposta reads it back.
PropostaArmazenada processoPorLote() {
    PropostaArmazenada p;
    CabecalhoProposta& h = p.cabecalho;
    h.chave = {2024, "7/2024", "4205407", 3, "12345678000195"};
    h.numLic = "12/2024";
    h.desGestora = "PREFEITURA MUNICIPAL DE SÃO JOSÉ";
    h.modalidade = "PREGÃO";
    h.tipoJulgamento = "MENOR PREÇO";
    h.tipoLic = "LOTE";
    // Line breaks here and in detProduto, and accented letters, must come back unchanged.
    h.objetoLic = "AQUISIÇÃO\r\nDE MATERIAL";
    h.dataGeracao = QDate(2024, 3, 5);
    h.versaoGeracao = 10033;
    h.exportado = "S";
    h.licSDifer = 1;
    h.licMaiorDesconto = 0;
    h.licTpObj = 6;
    h.readequaExportada = 1;
    h.enviarVlrRef = 1;
    Fornecedor f;
    f.cpfCnpj = h.chave.cpfCnpj;
    f.nome = "PAPELARIA CENTRAL";
    f.tipoFornecedor = "ME";
    f.timbreSuperior = 30;
    p.fornecedor = f;
    // The second lot leaves its last two members empty, so NULLs make the round trip too.
    p.lotes = {{1, "PRIMEIRO", 1000.5, 1, 2, 900, 850.25}, {2, "37,5", 0, 2, 1, {}, {}}};

    ItemArmazenado a = item(1, 1001, 1);
    a.detProduto = "TINTA AZUL\nPONTA FINA";
    a.undSigla = "UN";
    a.undDesc = "UNIDADE";
    a.qtde = 3;
    // 1.2346 has four decimals, so the value reads back equal.
    a.vlrUnt = Dinheiro::deDouble(1.2346);
    a.marca = "ACME";
    a.descProduto = "CANETA";
    a.cotaProduto = 25;
    a.tipoCota = 3;
    a.ipVlrRef = 2.5;
    a.itePercDesc = 16.67;
    a.ipTipoProp = 1;
    a.codGgrem = "GG-1";
    a.quantidades = {{1, 1}, {2, 2}};
    ItemArmazenado b = item(2, 1002, 1);
    b.iteSubItem = "2.1";
    b.quantidades = {{1, 4.5}};
    ItemArmazenado c = item(3, 1003, 2);
    c.vlrUnt = Dinheiro::deDouble(0.3333);
    p.itens = {a, b, c};
    p.marcas = {{1001, 1, "ACME"}, {1003, 3, "ÇÃO & CIA"}};
    return p;
}

// An item process that leaves every optional value empty: no supplier row, no date, no prices,
// quantities or lots of the items, an empty quantity and an empty brand row.
PropostaArmazenada processoPorItemVazio() {
    PropostaArmazenada p;
    p.cabecalho.chave = {2023, "px-1", "4200000", 12, "98765432000198"};
    p.cabecalho.tipoLic = "ITEM";
    p.itens = {item(1, 10, std::nullopt), item(2, 20, std::nullopt)};
    // An empty quantity must come back as an empty optional, not as zero.
    p.itens[1].quantidades = {{1, std::nullopt}};
    p.marcas = {{20, 2, ""}};
    return p;
}

} // namespace

TEST(GravaProposta, WhatItWritesCarregaPropostaReadsBack) {
    const struct {
        const char* nome;
        PropostaArmazenada proposta;
    } casos[] = {{"por lote", processoPorLote()}, {"por item, vazia", processoPorItemVazio()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoTemporario banco;
        // The supplier row is put in first, and only when the proposal has one; CarregaProposta
        // then returns it inside the value compared.
        if (c.proposta.fornecedor)
            InsereFornecedor(banco.db(), *c.proposta.fornecedor);
        GravaProposta(banco.db(), c.proposta);
        EXPECT_EQ(CarregaProposta(banco.db(), c.proposta.cabecalho.chave), c.proposta);
    }
}

TEST(GravaProposta, TellsEachPartWithItsRowsAndEachRowWritten) {
    BancoTemporario banco;
    QStringList partes;
    int gravadas = 0;
    AcompanhaGravacao acompanha;
    acompanha.inicia = [&](ParteProposta parte, int linhas) {
        partes << QStringLiteral("%1:%2").arg(int(parte)).arg(linhas);
    };
    acompanha.gravou = [&] { ++gravadas; };
    GravaProposta(banco.db(), processoPorLote(), acompanha);
    // Each part reports once with its row count before its rows, and gravou fires once per row, so
    // the total is the sum 1 + 3 + 3 + 2.
    EXPECT_EQ(partes, QStringList({"0:1", "1:3", "2:3", "3:2"}));
    EXPECT_EQ(gravadas, 1 + 3 + 3 + 2);
}

// The table holds one brand row per item: a later row of the same item takes the earlier one's place.
TEST(GravaProposta, TheLastBrandRowOfAnItemStays) {
    BancoTemporario banco;
    PropostaArmazenada p = processoPorItemVazio();
    // Both rows have code 10 and SEQ 1, the key of PRODUTO_MARCA within a proposal, so the second
    // replaces the first.
    p.marcas = {{10, 1, "PRIMEIRA"}, {10, 1, "SEGUNDA"}};
    GravaProposta(banco.db(), p);
    EXPECT_EQ(CarregaProposta(banco.db(), p.cabecalho.chave)->marcas,
              (std::vector<MarcaArmazenada>{{10, 1, "SEGUNDA"}}));
}

// A row the tables refuse leaves nothing of the proposal behind.
TEST(GravaProposta, ARefusedRowWritesNothing) {
    BancoTemporario banco;
    PropostaArmazenada p = processoPorLote();
    // A copy of lot 1 repeats its LOTE key, so the tables refuse it; the checks below show that
    // neither the header nor the first lot is kept.
    p.lotes.push_back(p.lotes.front());
    EXPECT_THROW(GravaProposta(banco.db(), p), Erro);
    EXPECT_FALSE(CarregaProposta(banco.db(), p.cabecalho.chave));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOTE"), QStringList({"0"}));
}
