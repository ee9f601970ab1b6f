// The written files read back by the restore's own reader: every value deciphers to what the
// tables held.
#include "PropostasExemplo.h"

#include "core/Versao.h"
#include "core/VersaoArquivo.h"
#include "interchange/CamposElemento.h"
#include "interchange/LeitorProposta.h"
#include "interchange/NavegacaoArquivo.h"

#include <gtest/gtest.h>

namespace {

PropostaArmazenada releia(const QByteArray& arquivo) {
    // The file is written with seed 90 and read with seed 0. Every value still matching shows that
    // reading does not depend on the seed the writer used.
    return LeProposta(arquivo.toStdString(), CifraFixa(0));
}

// Every supplier field must come back unchanged, except obs, which always reads back empty.
void comparaFornecedor(const Fornecedor& lido, const Fornecedor& f) {
    EXPECT_EQ(lido.cpfCnpj, f.cpfCnpj);
    EXPECT_EQ(lido.nome, f.nome);
    EXPECT_EQ(lido.nomeFantasia, f.nomeFantasia);
    EXPECT_EQ(lido.endereco, f.endereco);
    EXPECT_EQ(lido.complemento, f.complemento);
    EXPECT_EQ(lido.bairro, f.bairro);
    EXPECT_EQ(lido.cep, f.cep);
    EXPECT_EQ(lido.cidade, f.cidade);
    EXPECT_EQ(lido.rgIe, f.rgIe);
    EXPECT_EQ(lido.fone, f.fone);
    EXPECT_EQ(lido.email, f.email);
    EXPECT_EQ(lido.tipo, f.tipo);
    EXPECT_EQ(lido.obs, ""); // the file has no place for it
    EXPECT_EQ(lido.site, f.site);
    EXPECT_EQ(lido.tipoFornecedor, f.tipoFornecedor);
    EXPECT_EQ(lido.timbreSuperior, f.timbreSuperior);
    EXPECT_EQ(lido.timbreInferior, f.timbreInferior);
}

// The reader refuses any TipoXML but PROPOSTA, so a file read back carries it.
void comparaCabecalho(const CabecalhoProposta& d, const CabecalhoProposta& h) {
    // The version read back is the running executable's version, whatever the header held.
    EXPECT_EQ(d.versaoGeracao, NumeroVersao(kVersaoExecutavel));
    EXPECT_EQ(d.chave, h.chave);
    EXPECT_EQ(d.numLic, h.numLic);
    EXPECT_EQ(d.desGestora, h.desGestora);
    EXPECT_EQ(d.modalidade, h.modalidade);
    EXPECT_EQ(d.tipoJulgamento, h.tipoJulgamento);
    EXPECT_EQ(d.objetoLic, h.objetoLic);
    EXPECT_EQ(d.tipoLic, h.tipoLic);
    EXPECT_EQ(d.dataGeracao, h.dataGeracao);
    // The flags are optional in the header but compared through value(). The examples must
    // therefore set them, or value() throws.
    EXPECT_EQ(d.licSDifer, h.licSDifer.value());
    EXPECT_EQ(d.licMaiorDesconto, h.licMaiorDesconto.value());
    EXPECT_EQ(d.licTpObj, h.licTpObj.value());
    EXPECT_EQ(d.enviarVlrRef, h.enviarVlrRef.value());
}

// What item processes and lot processes read alike; `indice` is the item's place in the file.
void comparaItem(const PropostaArmazenada& lido, size_t indice, const ItemArmazenado& i) {
    // The trace names the item in every failure below it. at() stops the test on an index past the
    // items read.
    SCOPED_TRACE("item " + std::to_string(indice));
    const ItemArmazenado& e = lido.itens.at(indice);
    EXPECT_EQ(e.seq, i.seq);
    EXPECT_EQ(e.codProduto, i.codProduto);
    EXPECT_EQ(e.descProduto, i.descProduto);
    EXPECT_EQ(e.detProduto, i.detProduto);
    EXPECT_EQ(e.undDesc, i.undDesc);
    EXPECT_EQ(e.undSigla, i.undSigla);
    EXPECT_EQ(e.qtde, i.qtde);
    EXPECT_EQ(e.vlrUnt, i.vlrUnt);
    EXPECT_EQ(e.quantidades, i.quantidades);
}

TEST(EscritorPropostaLeitura, ItemProcessReadsBackAsWritten) {
    const PropostaArmazenada p = PropostaItensEscrita();
    // An item process is written with no lot values.
    const PropostaArmazenada lido = releia(EscreveProposta(p, {}, CifraFixa(90)));

    comparaFornecedor(*lido.fornecedor, *p.fornecedor);
    comparaCabecalho(lido.cabecalho, p.cabecalho);
    // Nothing in an item process reads back as a lot row.
    EXPECT_TRUE(lido.lotes.empty());
    ASSERT_EQ(lido.itens.size(), p.itens.size());
    for (size_t n = 0; n < p.itens.size(); ++n) {
        comparaItem(lido, n, p.itens[n]);
        const ItemArmazenado& i = p.itens[n];
        const ItemArmazenado& e = lido.itens[n];
        // An item process's items are stored under lot 0; an empty quota is read as 0.
        EXPECT_EQ(e.nroLote, 0);
        EXPECT_EQ(e.ipVlrRef, i.ipVlrRef.value_or(0));
        EXPECT_EQ(e.itePercDesc, i.itePercDesc);
        EXPECT_EQ(e.codGgrem, i.codGgrem);
        EXPECT_EQ(e.cotaProduto, i.cotaProduto.value_or(0));
        EXPECT_EQ(e.iteSubItem, i.iteSubItem);
    }
    // The brands are the one part read back only for item processes; LotProcessReadsBackAsWritten
    // expects none.
    EXPECT_EQ(lido.marcas, p.marcas);
}

TEST(EscritorPropostaLeitura, LotProcessReadsBackAsWritten) {
    const PropostaArmazenada p = PropostaLotesEscrita();
    // The same bytes are parsed twice: once by the restore's reader and once raw, further down.
    const QByteArray arquivo = EscreveProposta(p, ValoresLotesEscrita(), CifraFixa(90));
    const PropostaArmazenada lido = releia(arquivo);

    comparaFornecedor(*lido.fornecedor, *p.fornecedor);
    comparaCabecalho(lido.cabecalho, p.cabecalho);
    // The restore takes the lot total for the lot's description; lot 3 has no items, so no row.
    ASSERT_EQ(lido.lotes.size(), 2u);
    // Only the first lot's total is non-empty, so only its row carries a description.
    const QStringList descricoes = {"37,5", ""};
    for (size_t n = 0; n < 2; ++n) {
        EXPECT_EQ(lido.lotes[n].nroLote, p.lotes[n].nroLote);
        EXPECT_EQ(lido.lotes[n].descLote, descricoes[n]);
        // An empty reference value on a lot reads back as 0.
        EXPECT_EQ(lido.lotes[n].vlrRef, p.lotes[n].vlrRef.value_or(0));
    }
    ASSERT_EQ(lido.itens.size(), p.itens.size());
    for (size_t n = 0; n < p.itens.size(); ++n) {
        comparaItem(lido, n, p.itens[n]);
        // Unlike item processes, each item keeps its own lot number.
        EXPECT_EQ(lido.itens[n].nroLote, p.itens[n].nroLote);
    }
    EXPECT_TRUE(lido.marcas.empty());

    // What the restore leaves unread in a lot process is in the file all the same.
    const FieldCipher cifra = CifraFixa(0);
    const TXMLDocument doc = ParseArquivo(arquivo.toStdString());
    const TXMLNode& licitacao = *doc->FindChild("Licitacao");
    EXPECT_EQ(CamposElemento(*licitacao.FindChild("DadosGerais"), cifra).valor("vAPPMin"), "OFTX1.00.32");
    const TXMLNode& dadosItens = *licitacao.FindChild("DadosItens");
    const std::vector<std::pair<QByteArray, QByteArray>> descontoECota = {{"6,25", "1"}, {"", "2"}, {"", ""}};
    // All three Lote elements are written, the one without items included. Each carries its
    // discount and quota type, possibly empty.
    for (size_t n = 0; n < 3; ++n) {
        const CamposElemento lote(*dadosItens.FindChild("Lote", n), cifra);
        EXPECT_EQ(lote.valor("DescontoLote"), descontoECota[n].first);
        EXPECT_EQ(lote.valor("TipoCotaLote"), descontoECota[n].second);
    }
    const TXMLNode& lote2 = *dadosItens.FindChild("Lote", 1)->FindChild("ProdutosLicitacao");
    const CamposElemento subItem(*lote2.FindChild("Produto", 0), cifra);
    EXPECT_EQ(subItem.valor("ValorReferencia"), "");
    EXPECT_EQ(subItem.valor("CotaProd"), "30");
    EXPECT_EQ(subItem.valor("IteSubItem"), "A");
    // This reference value is written in exponent form, not as a fixed decimal.
    EXPECT_EQ(CamposElemento(*lote2.FindChild("Produto", 1), cifra).valor("ValorReferencia"), "1E-6");
    // The first lot's product has no discount element at all, not even an empty one.
    EXPECT_FALSE(dadosItens.FindChild("Lote", 0)
                     ->FindChild("ProdutosLicitacao")
                     ->FindChild("Produto")
                     ->HasChild("PercentualDesconto"));
    // The brands element is written even when it has no children.
    EXPECT_TRUE(licitacao.FindChild("DadosMarcas")->ChildCount() == 0);
}

} // namespace
