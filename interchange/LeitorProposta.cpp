#include "interchange/LeitorProposta.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/Esquema.h"
#include "interchange/CamposElemento.h"
#include "interchange/CheckFileVersion.h"
#include "interchange/NavegacaoArquivo.h"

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
    f.obs = c.texto("OBS");
    f.site = texto("SITE", "SITE");
    f.tipoFornecedor = texto("TIPO_FORNECEDOR", "TIPO_FORNECEDOR");
    f.timbreSuperior = c.inteiro("TIMBRE_SUPERIOR");
    f.timbreInferior = c.inteiro("TIMBRE_INFERIOR");
    return f;
}

DadosGeraisArquivo leCabecalho(const CamposElemento& c) {
    DadosGeraisArquivo d;
    d.leIdentificacao(c, "NumLic");
    d.documento = c.texto("Documento", DadosGeraisArquivo::larguraDocumento());
    d.dataGeracao = c.dataRestauracao("DataGeracao");
    d.vAPP = c.texto("vAPP", DadosGeraisArquivo::kLarguraVersao);
    d.leClassificacao(c);
    return d;
}

LoteArmazenado leLote(const CamposElemento& c) {
    LoteArmazenado lote;
    lote.nroLote = c.inteiro("NumLote");
    lote.descLote = c.texto("DescLote", Esquema::largura(QStringLiteral("LOTE"), "DESC_LOTE"));
    lote.vlrRef = c.decimalOuZero("ValorReferenciaLote");
    return lote;
}

// A lot's items carry no quotas, sub-items, reference values or discounts of their own.
void leItem(const TXMLNode& elemento, int lote, const FieldCipher& cifra, PropostaArquivo& p) {
    const CamposElemento c(elemento, cifra);
    ItemProposta item;
    item.lote = lote;
    item.leProduto(c);
    item.quantidadeTotal = c.decimalInformado("QuantidadeTotal");
    item.vlrUnitario = c.decimalInformado("VlrUnitario");
    if (lote < 0) {
        item.valorReferencia = c.decimalOuZero("ValorReferencia");
        item.percentualDesconto = c.decimalInformado("PercentualDesconto");
    }
    item.codGGRem = c.texto("COD_GGREM", LarguraProduto("COD_GGREM"));
    if (lote < 0) {
        // Exported files carry an empty CotaProd for an item whose percentage was never set.
        item.cotaProd = c.decimalInformado("CotaProd");
        item.iteSubItem = c.texto("IteSubItem", LarguraProduto("ITE_SUB_ITEM"));
    }
    p.itens.push_back(std::move(item));
    const int indiceItem = int(p.itens.size() - 1);
    // The proposal writer names each request's quantity QuantidadeTotal; an empty one stays empty.
    PercorreSolicitacoes(elemento, [&](const TXMLNode& solicitacao, int seqItem) {
        p.quantidades.push_back(
            {indiceItem, seqItem, CamposElemento(solicitacao, cifra).decimalInformado("QuantidadeTotal")});
    });
}

// One Produtos block after the other; every Marcas of a block is one brand row of its item.
void leMarcas(TXMLNode* dadosMarcas, const FieldCipher& cifra, PropostaArquivo& p) {
    if (!dadosMarcas)
        return;
    const int largura = Esquema::largura(QStringLiteral("PRODUTO_MARCA"), "MARCA");
    const size_t total = dadosMarcas->ChildCount();
    for (size_t i = 0; i < total; ++i) {
        TXMLNode* produtos = dadosMarcas->FindChild("Produtos");
        if (!produtos)
            return;
        const CamposElemento c(*produtos, cifra);
        const double codigo = c.decimal("CodigoProd");
        const int seq = c.inteiro("SeqProd");
        if (const TXMLNode* marcas = produtos->FindChild("ProdutosMarcas")) {
            for (size_t m = 0; m < marcas->ChildCount(); ++m)
                p.marcas.push_back(
                    {codigo, seq, CamposElemento(*marcas->ChildAt(m), cifra).texto("DescMarca", largura)});
        }
        TXMLNode::DetachAndFree(produtos);
    }
}

} // namespace

PropostaArquivo LeProposta(std::string&& texto, const FieldCipher& cifra, Prompter& prompter) {
    const TXMLDocument documento = ParseArquivo(std::move(texto));
    TXMLNode& licitacao = RaizLicitacao(*documento, prompter);

    PropostaArquivo p;
    // Without a Fornecedor block the cursor climbs above Licitacao, where no header is found
    // and the version test refuses the file (a process file given to the restore).
    TXMLNode& fornecedor = FilhoOuProprio(licitacao, "Fornecedor");
    p.fornecedor = leFornecedor(CamposElemento(fornecedor, cifra));
    TXMLNode* acima = fornecedor.Parent();
    TXMLNode& cabecalho = FilhoOuProprio(*acima, "DadosGerais");
    CheckFileVersion(cabecalho, prompter, &cifra);
    p.dadosGerais = leCabecalho(CamposElemento(cabecalho, cifra));
    if (p.dadosGerais.tipoXML != QLatin1String("PROPOSTA")) {
        prompter.error(QStringLiteral("Este documento XML não é referente a uma proposta!"));
        throw OperacaoAbortada();
    }

    PercorreItens(cabecalho.Parent(), p.dadosGerais.tipoInformacao,
                  {[&](const TXMLNode& lote) { p.lotes.push_back(leLote(CamposElemento(lote, cifra))); },
                   [&](const TXMLNode& item, int lote) { leItem(item, lote, cifra, p); }});
    leMarcas(licitacao.FindChild("DadosMarcas"), cifra, p);
    return p;
}
