#include "interchange/LeitorProposta.h"

#include "core/Erro.h"
#include "core/VersaoArquivo.h"
#include "data/Esquema.h"
#include "interchange/CamposElemento.h"
#include "interchange/CheckFileVersion.h"
#include "interchange/DadosGeraisArquivo.h"
#include "interchange/ItemArquivo.h"
#include "interchange/NavegacaoArquivo.h"

#include <cmath>

namespace {

// The supplier block's text elements and the FORNECEDOR columns they fill, in reading order.
// The writer spells the trade name's element differently from its column.
struct TextoFornecedor {
    const char* elemento;
    const char* coluna;
    QString Fornecedor::*campo;
};

Fornecedor leFornecedor(const CamposElemento& c) {
    const auto texto = [&c](const char* elemento, const char* coluna) {
        return c.texto(elemento, Esquema::largura(QStringLiteral("FORNECEDOR"), coluna));
    };
    static const TextoFornecedor kTextos[] = {
        {"CPF_CNPJ", "CPF_CNPJ", &Fornecedor::cpfCnpj},
        {"NOME", "NOME", &Fornecedor::nome},
        {"NOMEFANTASIA", "NOMEFANSTASIA", &Fornecedor::nomeFantasia},
        {"ENDERECO", "ENDERECO", &Fornecedor::endereco},
        {"COMPLEMENTO", "COMPLEMENTO", &Fornecedor::complemento},
        {"BAIRRO", "BAIRRO", &Fornecedor::bairro},
        {"CEP", "CEP", &Fornecedor::cep},
        {"CIDADE", "CIDADE", &Fornecedor::cidade},
        {"RG_IE", "RG_IE", &Fornecedor::rgIe},
        {"FONE", "FONE", &Fornecedor::fone},
        {"EMAIL", "EMAIL", &Fornecedor::email},
    };
    Fornecedor f;
    for (const TextoFornecedor& t : kTextos)
        f.*t.campo = texto(t.elemento, t.coluna);
    f.tipo = c.inteiro("TIPO");
    f.site = texto("SITE", "SITE");
    f.tipoFornecedor = texto("TIPO_FORNECEDOR", "TIPO_FORNECEDOR");
    f.timbreSuperior = c.inteiro("TIMBRE_SUPERIOR");
    f.timbreInferior = c.inteiro("TIMBRE_INFERIOR");
    return f;
}

void leCabecalho(const CamposElemento& c, CabecalhoProposta& h) {
    DadosGeraisArquivo::leIdentificacao(c, "NumLic", h);
    h.chave.cpfCnpj = c.texto("Documento", DadosGeraisArquivo::larguraDocumento());
    h.dataGeracao = c.dataRestauracao("DataGeracao");
    h.versaoGeracao = NumeroVersao(c.texto("vAPP", DadosGeraisArquivo::kLarguraVersao));
    DadosGeraisArquivo::leClassificacao(c, h);
}

LoteArmazenado leLote(const CamposElemento& c) {
    LoteArmazenado lote;
    lote.nroLote = c.inteiro("NumLote");
    lote.descLote = c.texto("DescLote", Esquema::largura(QStringLiteral("LOTE"), "DESC_LOTE"));
    lote.vlrRef = c.decimalOuZero("ValorReferenciaLote");
    return lote;
}

// Files written empty an unpriced item's price; older ones wrote 0.
std::optional<Dinheiro> preco(const std::optional<double>& valor) {
    if (valor && *valor != 0)
        return Dinheiro::deDouble(*valor);
    return std::nullopt;
}

// `nroLote` is the number of the lot being read, empty in an item process (whose items are stored
// under lot 0). A lot's items carry no quotas, sub-items, reference values or discounts of their own.
ItemArmazenado leItem(const TXMLNode& elemento, std::optional<int> nroLote, const FieldCipher& cifra) {
    const CamposElemento c(elemento, cifra);
    ItemArmazenado item;
    item.nroLote = nroLote.value_or(0);
    LeProduto(c, item);
    item.qtde = c.decimalInformado("QuantidadeTotal");
    item.vlrUnt = preco(c.decimalInformado("VlrUnitario"));
    if (!nroLote) {
        item.ipVlrRef = c.decimalOuZero("ValorReferencia");
        item.itePercDesc = c.decimalInformado("PercentualDesconto");
    }
    item.codGgrem = c.texto("COD_GGREM", LarguraProduto("COD_GGREM"));
    if (!nroLote) {
        // Exported files carry an empty CotaProd for an item whose percentage was never set.
        item.cotaProduto = c.decimalInformado("CotaProd").value_or(0);
        item.iteSubItem = c.texto("IteSubItem", LarguraProduto("ITE_SUB_ITEM"));
    }
    // The proposal writer names each request's quantity QuantidadeTotal; an empty one stays empty.
    item.quantidades = LeSolicitacoes(elemento, [&](const TXMLNode& solicitacao) {
        return CamposElemento(solicitacao, cifra).decimalInformado("QuantidadeTotal");
    });
    return item;
}

// A brand row names its item by the item's code, which is a whole number.
qint64 codigoDaMarca(const CamposElemento& c) {
    const double codigo = c.decimal("CodigoProd");
    if (std::trunc(codigo) != codigo || std::abs(codigo) >= 9.2e18)
        GeraErro("'" + QString::fromLatin1(c.valor("CodigoProd")) +
                 "' não é um inteiro válido para o campo 'CodigoProd'");
    return qint64(codigo);
}

// One Produtos block after the other; every Marcas of a block is one brand row of its item.
void leMarcas(TXMLNode* dadosMarcas, const FieldCipher& cifra, std::vector<MarcaArmazenada>& lidas) {
    if (!dadosMarcas)
        return;
    const int largura = Esquema::largura(QStringLiteral("PRODUTO_MARCA"), "MARCA");
    const size_t total = dadosMarcas->ChildCount();
    for (size_t i = 0; i < total; ++i) {
        TXMLNode* produtos = dadosMarcas->FindChild("Produtos");
        if (!produtos)
            return;
        const CamposElemento c(*produtos, cifra);
        const qint64 codigo = codigoDaMarca(c);
        const int seq = c.inteiro("SeqProd");
        if (const TXMLNode* marcas = produtos->FindChild("ProdutosMarcas")) {
            for (size_t m = 0; m < marcas->ChildCount(); ++m)
                lidas.push_back(
                    {codigo, seq, CamposElemento(*marcas->ChildAt(m), cifra).texto("DescMarca", largura)});
        }
        TXMLNode::DetachAndFree(produtos);
    }
}

} // namespace

PropostaArmazenada LeProposta(std::string&& texto, const FieldCipher& cifra) {
    const TXMLDocument documento = ParseArquivo(std::move(texto));
    TXMLNode& licitacao = Raiz(*documento, "Licitacao");

    PropostaArmazenada p;
    // Without a Fornecedor block the cursor climbs above Licitacao, where no header is found
    // and the version test refuses the file (a process file given to the restore).
    TXMLNode& fornecedor = FilhoOuProprio(licitacao, "Fornecedor");
    p.fornecedor = leFornecedor(CamposElemento(fornecedor, cifra));
    TXMLNode* acima = fornecedor.Parent();
    TXMLNode& cabecalho = FilhoOuProprio(*acima, "DadosGerais");
    CheckFileVersion(cabecalho, &cifra);
    const CamposElemento campos(cabecalho, cifra);
    leCabecalho(campos, p.cabecalho);
    if (campos.texto("TipoXML") != QLatin1String("PROPOSTA"))
        RecusaOutroTipo(QStringLiteral("Este documento XML não é referente a uma proposta!"));

    LotesArquivo lotes(p.lotes, true);
    PercorreItens(cabecalho.Parent(), p.cabecalho.tipoLic,
                  {[&](const TXMLNode& lote) { lotes.abre(leLote(CamposElemento(lote, cifra))); },
                   [&](const TXMLNode& item, int lote) {
                       p.itens.push_back(leItem(
                           item, lote < 0 ? std::nullopt : std::optional(lotes.numeroDoItem()), cifra));
                   }});
    leMarcas(licitacao.FindChild("DadosMarcas"), cifra, p.marcas);
    return p;
}
