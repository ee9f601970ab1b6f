/*
 * Reads a process file. It checks the Licitacao root, that TipoXML says PROCESSO, and the version,
 * then fills the proposal header and takes the supplier document from the caller. It then walks
 * the items beside the header, lot by lot when there are lots, and optionally reads the brand
 * descriptions. Values are read without a cipher, and LotesArquivo is built without description
 * matching, so lots are merged by number alone.
 */
#include "interchange/LeitorProcesso.h"

#include "data/Esquema.h"
#include "interchange/CamposElemento.h"
#include "interchange/CheckFileVersion.h"
#include "interchange/DadosGeraisArquivo.h"
#include "interchange/ItemArquivo.h"
#include "interchange/NavegacaoArquivo.h"

namespace {

void leCabecalho(const CamposElemento& c, CabecalhoProposta& h) {
    DadosGeraisArquivo::leIdentificacao(c, "NumLicitacao", h);
    // The date is read with dataImportacao between identification and classification, which fixes
    // the order in which bad values are reported.
    h.dataGeracao = c.dataImportacao("DataGeracao");
    DadosGeraisArquivo::leClassificacao(c, h);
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

// `nroLote` is the number of the lot being read, empty in an item process (whose items are stored
// under lot 0). Every item gets a quota, 0 when the file gives none.
ItemArmazenado leItem(const TXMLNode& elemento, std::optional<int> nroLote) {
    const CamposElemento c(elemento);
    ItemArmazenado item;
    item.nroLote = nroLote.value_or(0);
    LeProduto(c, item);
    item.qtde = c.decimal("QuantidadeTotal");
    item.ipVlrRef = c.decimalOuZero("ValorReferencia");
    // Only an item of an item process keeps its own TipoProposta; in a lot process it is read on
    // the lot.
    if (!nroLote)
        item.ipTipoProp = c.inteiro("TipoProposta");
    item.cotaProduto = c.decimalInformado("CotaProd").value_or(0);
    item.iteSubItem = c.texto("IteSubItem", LarguraProduto("ITE_SUB_ITEM"));
    // Each request's quantity is read from Quantidade, which must hold a number.
    item.quantidades = LeSolicitacoes(elemento, [](const TXMLNode& solicitacao) {
        return CamposElemento(solicitacao).decimal("Quantidade");
    });
    return item;
}

} // namespace

ProcessoArquivo LeProcesso(std::string&& texto, bool marcas,
                           const std::function<QString()>& documentoFornecedor) {
    const TXMLDocument documento = ParseArquivo(std::move(texto));
    TXMLNode& licitacao = Raiz(*documento, "Licitacao");
    TXMLNode& cabecalho = FilhoOuProprio(licitacao, "DadosGerais");
    // The type is tested on the raw child text before the version check, so a file of another type
    // is refused as such even when its version would also fail.
    if (cabecalho.ChildText("TipoXML") != "PROCESSO")
        RecusaOutroTipo(QStringLiteral("Este documento XML não é referente a um processo!"));
    CheckFileVersion(cabecalho);

    ProcessoArquivo p;
    CabecalhoProposta& h = p.proposta.cabecalho;
    leCabecalho(CamposElemento(cabecalho), h);
    // The callback is called only once the header has been read without error, and before any item
    // is read.
    h.chave.cpfCnpj = documentoFornecedor();

    // The items stand beside the header: under Licitacao, or nowhere when the header had no
    // DadosGerais of its own.
    LotesArquivo lotes(p.proposta.lotes, false);
    // A negative lot marks an item outside any lot, which is stored under lot 0. Any other item
    // takes the open lot's number, and the first such item registers the lot as a row.
    PercorreItens(cabecalho.Parent(), h.tipoLic,
                  {[&](const TXMLNode& lote) { lotes.abre(leLote(CamposElemento(lote))); },
                   [&](const TXMLNode& item, int lote) {
                       p.proposta.itens.push_back(
                           leItem(item, lote < 0 ? std::nullopt : std::optional(lotes.numeroDoItem())));
                   }});

    // Each child of DadosMarcas gives one description, cut to the MAR_A_DES width. Without
    // DadosMarcas the list stays empty.
    if (marcas) {
        if (const TXMLNode* dadosMarcas = licitacao.FindChild("DadosMarcas")) {
            const int largura = Esquema::largura(QStringLiteral("COMMARCA"), "MAR_A_DES");
            for (size_t i = 0; i < dadosMarcas->ChildCount(); ++i)
                p.marcas.push_back(CamposElemento(*dadosMarcas->ChildAt(i)).texto("Descricao", largura));
        }
    }
    return p;
}
