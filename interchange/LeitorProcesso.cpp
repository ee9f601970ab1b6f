#include "interchange/LeitorProcesso.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "interchange/CamposElemento.h"
#include "interchange/CheckFileVersion.h"
#include "interchange/NavegacaoArquivo.h"

namespace {

DadosGeraisArquivo leCabecalho(const CamposElemento& c) {
    DadosGeraisArquivo d;
    d.vAPP = c.texto("vAPP", 11);
    d.leIdentificacao(c, "NumLicitacao");
    d.dataGeracao = c.dataImportacao("DataGeracao");
    d.leClassificacao(c);
    return d;
}

// Every child of Solicitacoes is one requesting unit's quantity, counted from 1.
void leQuantidades(TXMLNode& item, int indiceItem, ProcessoArquivo& p) {
    const TXMLNode& solicitacoes = ContainerObrigatorio(&item, "Solicitacoes");
    const size_t total = solicitacoes.ChildCount();
    for (size_t i = 0; i < total; ++i)
        p.quantidades.push_back(
            {indiceItem, int(i + 1), CamposElemento(*solicitacoes.ChildAt(i)).decimal("Quantidade")});
}

// Every child of ProdutosLicitacao is one item. `lote` is the index of the lot being read, or
// -1 in an item process.
void leItens(const TXMLNode& produtos, int lote, ProcessoArquivo& p) {
    const size_t total = produtos.ChildCount();
    for (size_t i = 0; i < total; ++i) {
        TXMLNode& elemento = *produtos.ChildAt(i);
        const CamposElemento c(elemento);
        ItemProcesso item;
        item.lote = lote;
        item.leProduto(c);
        item.quantidadeTotal = c.decimal("QuantidadeTotal");
        item.valorReferencia = c.decimalOuZero("ValorReferencia");
        if (lote < 0)
            item.tipoProposta = c.inteiro("TipoProposta");
        item.cotaProd = c.decimalInformado("CotaProd");
        item.iteSubItem = c.texto("IteSubItem", 10);
        p.itens.push_back(std::move(item));
        leQuantidades(elemento, int(p.itens.size() - 1), p);
    }
}

// Each lot is dropped from the tree once read, so the next one is always the first child.
void leLotes(TXMLNode& dadosItens, ProcessoArquivo& p) {
    const size_t total = dadosItens.ChildCount();
    for (size_t i = 0; i < total; ++i) {
        TXMLNode* elemento = dadosItens.ChildAt(0);
        const CamposElemento c(*elemento);
        LoteArmazenado lote;
        lote.nroLote = c.inteiro("NumLote");
        lote.descLote = c.texto("DescLote", 60);
        lote.vlrRef = c.decimalOuZero("ValorReferenciaLote");
        lote.tipoProp = c.inteiro("TipoProposta");
        lote.tipoCota = c.inteiro("TipoCotaLote");
        p.lotes.push_back(std::move(lote));
        leItens(ContainerObrigatorio(elemento, "ProdutosLicitacao"), int(p.lotes.size() - 1), p);
        TXMLNode::DetachAndFree(elemento);
    }
}

} // namespace

ProcessoArquivo LeProcesso(std::string&& texto, bool marcas, Prompter& prompter,
                           const std::function<QString()>& documentoFornecedor) {
    const TXMLDocument documento = ParseArquivo(std::move(texto));
    TXMLNode& licitacao = RaizLicitacao(*documento, prompter);
    TXMLNode& cabecalho = FilhoOuProprio(licitacao, "DadosGerais");
    if (cabecalho.ChildText("TipoXML") != "PROCESSO") {
        prompter.error(QStringLiteral("Este documento XML não é referente a um processo!"));
        throw OperacaoAbortada();
    }
    CheckFileVersion(cabecalho, true, false, prompter);

    ProcessoArquivo p;
    p.dadosGerais = leCabecalho(CamposElemento(cabecalho));
    p.dadosGerais.documento = documentoFornecedor();

    // The items stand beside the header: under Licitacao, or nowhere when the header had no
    // DadosGerais of its own.
    TXMLNode* acima = cabecalho.Parent();
    if (p.dadosGerais.tipoInformacao == QLatin1String("LOTE")) {
        leLotes(ContainerObrigatorio(acima, "DadosItens"), p);
    } else if (p.dadosGerais.tipoInformacao == QLatin1String("ITEM")) {
        TXMLNode& dadosItens = ContainerObrigatorio(acima, "DadosItens");
        leItens(ContainerObrigatorio(&dadosItens, "ProdutosLicitacao"), -1, p);
    }

    if (marcas) {
        if (const TXMLNode* dadosMarcas = licitacao.FindChild("DadosMarcas")) {
            for (size_t i = 0; i < dadosMarcas->ChildCount(); ++i)
                p.marcas.push_back(CamposElemento(*dadosMarcas->ChildAt(i)).texto("Descricao", 40));
        }
    }
    return p;
}
