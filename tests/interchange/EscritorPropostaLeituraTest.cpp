// The written files read back by the restore's own reader: every value deciphers to what the
// tables held.
#include "PropostasExemplo.h"

#include "core/Versao.h"
#include "interchange/CamposElemento.h"
#include "interchange/LeitorProposta.h"
#include "interchange/NavegacaoArquivo.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

PropostaArquivo releia(const QByteArray& arquivo) {
    ScriptedPrompter prompter;
    PropostaArquivo lido = LeProposta(arquivo.toStdString(), CifraFixa(0), prompter);
    EXPECT_TRUE(prompter.boxes().empty());
    return lido;
}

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

void comparaCabecalho(const DadosGeraisArquivo& d, const CabecalhoProposta& h) {
    EXPECT_EQ(d.vAPP, kVersaoExecutavel);
    EXPECT_EQ(d.anoProcesso, h.chave.ano);
    EXPECT_EQ(d.numProcesso, h.chave.processo);
    EXPECT_EQ(d.numLicitacao, h.numLic);
    EXPECT_EQ(d.municipio, h.chave.municipio);
    EXPECT_EQ(d.codEntidade, h.chave.redGestora);
    EXPECT_EQ(d.desEntidade, h.desGestora);
    EXPECT_EQ(d.modalidade, h.modalidade);
    EXPECT_EQ(d.julgamento, h.tipoJulgamento);
    EXPECT_EQ(d.objeto, h.objetoLic);
    EXPECT_EQ(d.tipoInformacao, h.tipoLic);
    EXPECT_EQ(d.documento, h.chave.cpfCnpj);
    EXPECT_EQ(d.dataGeracao, h.dataGeracao);
    EXPECT_EQ(d.licDiferenciada, h.licSDifer.value());
    EXPECT_EQ(d.tipoXML, "PROPOSTA");
    EXPECT_EQ(d.maiorDesconto, h.licMaiorDesconto.value());
    EXPECT_EQ(d.tipoObjeto, h.licTpObj.value());
    EXPECT_EQ(d.enviarValorReferencia, h.enviarVlrRef.value());
}

std::optional<double> preco(const ItemArmazenado& i) {
    return i.vlrUnt ? std::optional(i.vlrUnt->paraDouble()) : std::nullopt;
}

// What item processes and lot processes read alike; `indice` is the item's place in the file.
void comparaItem(const PropostaArquivo& lido, size_t indice, const ItemArmazenado& i) {
    SCOPED_TRACE("item " + std::to_string(indice));
    const ItemProposta& e = lido.itens.at(indice);
    EXPECT_EQ(e.seq, i.seq);
    EXPECT_EQ(e.codigoProd, i.codProduto);
    EXPECT_EQ(e.descProd, i.descProduto);
    EXPECT_EQ(e.descProdDet, i.detProduto);
    EXPECT_EQ(e.unidadeMedida, i.undDesc);
    EXPECT_EQ(e.siglaUnidMedida, i.undSigla);
    EXPECT_EQ(e.quantidadeTotal, i.qtde);
    EXPECT_EQ(e.vlrUnitario, preco(i));
    std::vector<std::optional<double>> quantidades;
    for (const QuantidadeProposta& q : lido.quantidades) {
        if (q.item == int(indice))
            quantidades.push_back(q.quantidade);
    }
    std::vector<std::optional<double>> esperadas;
    for (const QuantidadeArmazenada& q : i.quantidades)
        esperadas.push_back(q.qtde);
    EXPECT_EQ(quantidades, esperadas);
}

TEST(EscritorPropostaLeitura, ItemProcessReadsBackAsWritten) {
    const PropostaArmazenada p = PropostaItensEscrita();
    const PropostaArquivo lido = releia(EscreveProposta(p, {}, CifraFixa(90)));

    comparaFornecedor(lido.fornecedor, *p.fornecedor);
    comparaCabecalho(lido.dadosGerais, p.cabecalho);
    EXPECT_TRUE(lido.lotes.empty());
    ASSERT_EQ(lido.itens.size(), p.itens.size());
    for (size_t n = 0; n < p.itens.size(); ++n) {
        comparaItem(lido, n, p.itens[n]);
        const ItemArmazenado& i = p.itens[n];
        const ItemProposta& e = lido.itens[n];
        EXPECT_EQ(e.lote, -1);
        EXPECT_EQ(e.valorReferencia, i.ipVlrRef.value_or(0));
        EXPECT_EQ(e.percentualDesconto, i.itePercDesc);
        EXPECT_EQ(e.codGGRem, i.codGgrem);
        EXPECT_EQ(e.cotaProd, i.cotaProduto);
        EXPECT_EQ(e.iteSubItem, i.iteSubItem);
    }
    ASSERT_EQ(lido.marcas.size(), p.marcas.size());
    for (size_t n = 0; n < p.marcas.size(); ++n) {
        EXPECT_EQ(lido.marcas[n].codProduto, p.marcas[n].codProduto);
        EXPECT_EQ(lido.marcas[n].seq, p.marcas[n].seq);
        EXPECT_EQ(lido.marcas[n].marca, p.marcas[n].marca);
    }
}

TEST(EscritorPropostaLeitura, LotProcessReadsBackAsWritten) {
    const PropostaArmazenada p = PropostaLotesEscrita();
    const QByteArray arquivo = EscreveProposta(p, ValoresLotesEscrita(), CifraFixa(90));
    const PropostaArquivo lido = releia(arquivo);

    comparaFornecedor(lido.fornecedor, *p.fornecedor);
    comparaCabecalho(lido.dadosGerais, p.cabecalho);
    ASSERT_EQ(lido.lotes.size(), 3u);
    // The restore takes the lot total for the lot's description.
    const QStringList descricoes = {"37,5", "", ""};
    for (size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(lido.lotes[n].nroLote, p.lotes[n].nroLote);
        EXPECT_EQ(lido.lotes[n].descLote, descricoes[n]);
        EXPECT_EQ(lido.lotes[n].vlrRef, p.lotes[n].vlrRef.value_or(0));
    }
    ASSERT_EQ(lido.itens.size(), p.itens.size());
    const std::vector<int> lotes = {0, 0, 1, 1};
    for (size_t n = 0; n < p.itens.size(); ++n) {
        comparaItem(lido, n, p.itens[n]);
        EXPECT_EQ(lido.itens[n].lote, lotes[n]);
    }
    EXPECT_TRUE(lido.marcas.empty());

    // What the restore leaves unread in a lot process is in the file all the same.
    const FieldCipher cifra = CifraFixa(0);
    const TXMLDocument doc = ParseArquivo(arquivo.toStdString());
    const TXMLNode& licitacao = *doc->FindChild("Licitacao");
    EXPECT_EQ(CamposElemento(*licitacao.FindChild("DadosGerais"), cifra).valor("vAPPMin"), "OFTX1.00.32");
    const TXMLNode& dadosItens = *licitacao.FindChild("DadosItens");
    const std::vector<std::pair<QByteArray, QByteArray>> descontoECota = {{"6,25", "1"}, {"", "2"}, {"", ""}};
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
    EXPECT_EQ(CamposElemento(*lote2.FindChild("Produto", 1), cifra).valor("ValorReferencia"), "1E-6");
    EXPECT_FALSE(dadosItens.FindChild("Lote", 0)
                     ->FindChild("ProdutosLicitacao")
                     ->FindChild("Produto")
                     ->HasChild("PercentualDesconto"));
    EXPECT_TRUE(licitacao.FindChild("DadosMarcas")->ChildCount() == 0);
}

} // namespace
