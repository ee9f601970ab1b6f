#include "interchange/LeitorProcesso.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/Esquema.h"
#include "interchange/CamposElemento.h"
#include "interchange/CheckFileVersion.h"
#include "interchange/NavegacaoArquivo.h"

namespace {

DadosGeraisArquivo leCabecalho(const CamposElemento& c) {
    DadosGeraisArquivo d;
    d.vAPP = c.texto("vAPP", DadosGeraisArquivo::kLarguraVersao);
    d.leIdentificacao(c, "NumLicitacao");
    d.dataGeracao = c.dataImportacao("DataGeracao");
    d.leClassificacao(c);
    return d;
}

LoteArmazenado leLote(const CamposElemento& c) {
    LoteArmazenado lote;
    lote.nroLote = c.inteiro("NumLote");
    lote.descLote = c.texto("DescLote", Esquema::largura(QStringLiteral("LOTE"), "DESC_LOTE"));
    lote.vlrRef = c.decimalOuZero("ValorReferenciaLote");
    lote.tipoProp = c.inteiro("TipoProposta");
    lote.tipoCota = c.inteiro("TipoCotaLote");
    return lote;
}

// `lote` is the index of the lot being read, or -1 in an item process.
void leItem(const TXMLNode& elemento, int lote, ProcessoArquivo& p) {
    const CamposElemento c(elemento);
    ItemProcesso item;
    item.lote = lote;
    item.leProduto(c);
    item.quantidadeTotal = c.decimal("QuantidadeTotal");
    item.valorReferencia = c.decimalOuZero("ValorReferencia");
    if (lote < 0)
        item.tipoProposta = c.inteiro("TipoProposta");
    item.cotaProd = c.decimalInformado("CotaProd");
    item.iteSubItem = c.texto("IteSubItem", LarguraProduto("ITE_SUB_ITEM"));
    p.itens.push_back(std::move(item));
    const int indiceItem = int(p.itens.size() - 1);
    PercorreSolicitacoes(elemento, [&](const TXMLNode& solicitacao, int seqItem) {
        p.quantidades.push_back({indiceItem, seqItem, CamposElemento(solicitacao).decimal("Quantidade")});
    });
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
    CheckFileVersion(cabecalho, prompter);

    ProcessoArquivo p;
    p.dadosGerais = leCabecalho(CamposElemento(cabecalho));
    p.dadosGerais.documento = documentoFornecedor();

    // The items stand beside the header: under Licitacao, or nowhere when the header had no
    // DadosGerais of its own.
    PercorreItens(cabecalho.Parent(), p.dadosGerais.tipoInformacao,
                  {[&](const TXMLNode& lote) { p.lotes.push_back(leLote(CamposElemento(lote))); },
                   [&](const TXMLNode& item, int lote) { leItem(item, lote, p); }});

    if (marcas) {
        if (const TXMLNode* dadosMarcas = licitacao.FindChild("DadosMarcas")) {
            const int largura = Esquema::largura(QStringLiteral("COMMARCA"), "MAR_A_DES");
            for (size_t i = 0; i < dadosMarcas->ChildCount(); ++i)
                p.marcas.push_back(CamposElemento(*dadosMarcas->ChildAt(i)).texto("Descricao", largura));
        }
    }
    return p;
}
