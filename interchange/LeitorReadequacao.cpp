/*
 * Reads a lot readjustment request. The constructor parses the text, requires the
 * ReadequacaoValorLote root, refuses any other TipoXML, checks the version and reads the header.
 * leItens then walks DadosLote and flattens each lot's products into items, each carrying its
 * lot's values. Text is cut to fixed widths, and the two numeric columns are bounded before
 * storing. leItens frees each lot after reading it, so a second call finds no Lote and returns no
 * items.
 */
#include "interchange/LeitorReadequacao.h"

#include "core/Erro.h"
#include "interchange/CamposElemento.h"
#include "interchange/CheckFileVersion.h"
#include "interchange/NavegacaoArquivo.h"

#include <cmath>

namespace {

DadosGeraisReadequacao leDadosGerais(const CamposElemento& c) {
    DadosGeraisReadequacao d;
    // The widths are fixed numbers here rather than taken from the schema; for example, a longer
    // NumProcesso is cut to 30 characters.
    d.vAPP = c.texto("vAPP", 11);
    d.anoProcesso = c.inteiro("AnoProcesso");
    d.numProcesso = c.texto("NumProcesso", 30);
    d.municipio = c.texto("Municipio", 7);
    d.codEntidade = c.inteiro("CodEntidade");
    d.desEntidade = c.texto("DesEntidade", 60);
    d.dataGeracao = c.texto("DataGeracao", 10);
    d.tipoXML = c.texto("TipoXML", 15);
    d.docFornecedor = c.texto("DocFornecedor", 18);
    return d;
}

// A number the table's column cannot hold would be stored as something else (1e308 in a quantity
// column gives line totals of 0): it refuses the file, naming the element.
double noLimite(const CamposElemento& c, std::string_view nome, double valor, int digitosInteiros,
                const char* maximo) {
    // The bound is 10 to the power digitosInteiros. With 13 integer digits, 1e13 is refused and
    // 9999999999999.99 passes; NaN and infinity are refused as well.
    if (!std::isfinite(valor) || std::abs(valor) >= std::pow(10.0, digitosInteiros))
        GeraErro(QStringLiteral("O valor do elemento %1 (%2) passa do limite de %3.")
                     .arg(QString::fromLatin1(nome.data(), qsizetype(nome.size())),
                          QString::fromLatin1(c.valor(nome)), QString::fromUtf8(maximo)));
    return valor;
}

// An empty element gives no value, kept apart from any number the element holds.
std::optional<int> inteiroInformado(const CamposElemento& c, std::string_view nome) {
    if (c.valor(nome).isEmpty())
        return std::nullopt;
    return c.inteiro(nome);
}

// The lot's own values, repeated on each of its items.
ItemReadequacao leLote(const CamposElemento& c) {
    ItemReadequacao lote;
    lote.numLote = c.inteiro("NumLote");
    lote.descLote = c.texto("DescLote", 60);
    // LOT_VLR_READEQUA: NUMERIC(15,2).
    lote.valorLote = noLimite(c, "ValorLote", c.decimalOuZero("ValorLote"), 13, "9.999.999.999.999,99");
    lote.tipoProposta = inteiroInformado(c, "TipoProposta");
    lote.tipoCotaLote = inteiroInformado(c, "TipoCotaLote");
    return lote;
}

ItemReadequacao leItem(const ItemReadequacao& lote, const CamposElemento& c) {
    // Starting from a copy of the lot is how each item repeats its lot's number, description,
    // value and types.
    ItemReadequacao item = lote;
    item.seq = c.inteiro("Seq");
    item.codProduto = c.inteiro("CodigoProd");
    item.descProd = c.texto("DescProd", 250);
    item.descProdDet = c.texto("DescProdDet");
    item.unidadeMedida = c.texto("UnidadeMedida", 50);
    item.siglaUnidMedida = c.texto("SiglaUnidMedida", 7);
    // QTDE: NUMERIC(15,4).
    item.qtde = noLimite(c, "QuantidadeTotal", c.decimal("QuantidadeTotal"), 11, "99.999.999.999,9999");
    return item;
}

} // namespace

LeitorReadequacao::LeitorReadequacao(std::string&& texto)
    : documento_(ParseArquivo(std::move(texto))), raiz_(&Raiz(*documento_, "ReadequacaoValorLote")) {
    TXMLNode& cabecalho = FilhoOuProprio(*raiz_, "DadosGerais");
    if (cabecalho.ChildText("TipoXML") != "READEQUACAOLOTE")
        RecusaOutroTipo(
            QStringLiteral("Este documento XML não é referente a uma readequação do Valor do Lote!"));
    CheckFileVersion(cabecalho);
    dadosGerais_ = leDadosGerais(CamposElemento(cabecalho));
}

std::vector<ItemReadequacao> LeitorReadequacao::leItens() {
    std::vector<ItemReadequacao> itens;
    TXMLNode& dadosLote = ContainerObrigatorio(raiz_, "DadosLote");
    const size_t total = dadosLote.ChildCount();
    // The bound is the child count before any lot is freed, an upper limit on the number of lots.
    // The break ends the loop once no Lote remains.
    for (size_t i = 0; i < total; ++i) {
        // The lot read before is gone: the next one is the first left.
        TXMLNode* lote = dadosLote.FindChild("Lote");
        if (!lote)
            break;
        const ItemReadequacao valoresLote = leLote(CamposElemento(*lote));
        // Without ProdutosLote the lot's own children pass for items and fail on their quantity.
        const TXMLNode& produtos = FilhoOuProprio(*lote, "ProdutosLote");
        for (size_t p = 0; p < produtos.ChildCount(); ++p)
            itens.push_back(leItem(valoresLote, CamposElemento(*produtos.ChildAt(p))));
        // Detaching is what moves the loop on; without it, FindChild would return the same lot
        // again.
        TXMLNode::DetachAndFree(lote);
    }
    return itens;
}

ArquivoReadequacao LeArquivoReadequacao(std::string&& texto) {
    LeitorReadequacao leitor(std::move(texto));
    ArquivoReadequacao arquivo;
    // The header is taken before leItens, which consumes the lot elements of the tree.
    arquivo.dadosGerais = leitor.dadosGerais();
    arquivo.itens = leitor.leItens();
    return arquivo;
}
