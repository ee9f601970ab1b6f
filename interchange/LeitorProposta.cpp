#include "interchange/LeitorProposta.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "interchange/CamposElemento.h"
#include "interchange/CheckFileVersion.h"
#include "interchange/NavegacaoArquivo.h"

namespace {

Fornecedor leFornecedor(const CamposElemento& c) {
    Fornecedor f;
    f.cpfCnpj = c.texto("CPF_CNPJ", 18);
    f.nome = c.texto("NOME", 40);
    // The writer spells the element differently from the column.
    f.nomeFantasia = c.texto("NOMEFANTASIA", 40);
    f.endereco = c.texto("ENDERECO", 40);
    f.complemento = c.texto("COMPLEMENTO", 20);
    f.bairro = c.texto("BAIRRO", 20);
    f.cep = c.texto("CEP", 9);
    f.cidade = c.texto("CIDADE", 50);
    f.rgIe = c.texto("RG_IE", 20);
    f.fone = c.texto("FONE", 20);
    f.email = c.texto("EMAIL", 80);
    f.tipo = c.inteiro("TIPO");
    f.obs = c.texto("OBS");
    f.site = c.texto("SITE", 80);
    f.tipoFornecedor = c.texto("TIPO_FORNECEDOR", 6);
    f.timbreSuperior = c.inteiro("TIMBRE_SUPERIOR");
    f.timbreInferior = c.inteiro("TIMBRE_INFERIOR");
    return f;
}

DadosGeraisArquivo leCabecalho(const CamposElemento& c) {
    DadosGeraisArquivo d;
    d.leIdentificacao(c, "NumLic");
    d.documento = c.texto("Documento", 18);
    d.dataGeracao = c.dataRestauracao("DataGeracao");
    d.vAPP = c.texto("vAPP", 11);
    d.leClassificacao(c);
    return d;
}

// The proposal writer names each request's quantity QuantidadeTotal; an empty one stays empty.
void leQuantidades(const TXMLNode& item, int indiceItem, const FieldCipher& cifra, PropostaArquivo& p) {
    const TXMLNode& solicitacoes = ContainerObrigatorio(&item, "Solicitacoes");
    const size_t total = solicitacoes.ChildCount();
    for (size_t i = 0; i < total; ++i)
        p.quantidades.push_back(
            {indiceItem, int(i + 1),
             CamposElemento(*solicitacoes.ChildAt(i), cifra).decimalInformado("QuantidadeTotal")});
}

// A lot's items carry no quotas, sub-items, reference values or discounts of their own.
void leItens(const TXMLNode& produtos, int lote, const FieldCipher& cifra, PropostaArquivo& p) {
    const size_t total = produtos.ChildCount();
    for (size_t i = 0; i < total; ++i) {
        const TXMLNode& elemento = *produtos.ChildAt(i);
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
        item.codGGRem = c.texto("COD_GGREM", 15);
        if (lote < 0) {
            // Exported files carry an empty CotaProd for an item whose percentage was never set.
            item.cotaProd = c.decimalInformado("CotaProd");
            item.iteSubItem = c.texto("IteSubItem", 10);
        }
        p.itens.push_back(std::move(item));
        leQuantidades(elemento, int(p.itens.size() - 1), cifra, p);
    }
}

// Each lot is dropped from the tree once read, so the next one is always the first child.
void leLotes(TXMLNode& dadosItens, const FieldCipher& cifra, PropostaArquivo& p) {
    const size_t total = dadosItens.ChildCount();
    for (size_t i = 0; i < total; ++i) {
        TXMLNode* elemento = dadosItens.ChildAt(0);
        const CamposElemento c(*elemento, cifra);
        LoteArmazenado lote;
        lote.nroLote = c.inteiro("NumLote");
        lote.descLote = c.texto("DescLote", 60);
        lote.vlrRef = c.decimalOuZero("ValorReferenciaLote");
        p.lotes.push_back(std::move(lote));
        leItens(ContainerObrigatorio(elemento, "ProdutosLicitacao"), int(p.lotes.size() - 1), cifra, p);
        TXMLNode::DetachAndFree(elemento);
    }
}

// One Produtos block after the other; every Marcas of a block is one brand row of its item.
void leMarcas(TXMLNode* dadosMarcas, const FieldCipher& cifra, PropostaArquivo& p) {
    if (!dadosMarcas)
        return;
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
                    {codigo, seq, CamposElemento(*marcas->ChildAt(m), cifra).texto("DescMarca", 40)});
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
    CheckFileVersion(cabecalho, true, true, prompter, &cifra);
    p.dadosGerais = leCabecalho(CamposElemento(cabecalho, cifra));
    if (p.dadosGerais.tipoXML != QLatin1String("PROPOSTA")) {
        prompter.error(QStringLiteral("Este documento XML não é referente a uma proposta!"));
        throw OperacaoAbortada();
    }

    if (p.dadosGerais.tipoInformacao == QLatin1String("LOTE")) {
        leLotes(ContainerObrigatorio(cabecalho.Parent(), "DadosItens"), cifra, p);
    } else if (p.dadosGerais.tipoInformacao == QLatin1String("ITEM")) {
        TXMLNode& dadosItens = ContainerObrigatorio(cabecalho.Parent(), "DadosItens");
        leItens(ContainerObrigatorio(&dadosItens, "ProdutosLicitacao"), -1, cifra, p);
    }
    leMarcas(licitacao.FindChild("DadosMarcas"), cifra, p);
    return p;
}
