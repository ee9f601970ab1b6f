/*
 * Builds the proposal file as XML text through one LinhasArquivoXml, which scrambles each value
 * with the given cipher. EscreveProposta first checks that there is one ValoresLoteArquivo per
 * lot, then a private writer emits, in a fixed order, the supplier block, the general header, the
 * items and the brand list. In a lot process each Lote element carries the computed total and
 * discount from the parallel ValoresLoteArquivo and is followed by its own items, found by lot
 * number. Otherwise all items form one block. The progress callback is told at the start of each
 * item block, with 0, and after each item.
 */
#include "interchange/EscritorProposta.h"

#include "core/Versao.h"
#include "interchange/LinhasArquivoXml.h"

#include <stdexcept>

using namespace TextoValor;

namespace {

// Holds references to the proposal, its header and the progress callback, so it must not outlive
// the arguments of EscreveProposta, which builds it for one escreve call only.
class EscritorProposta {
public:
    EscritorProposta(const PropostaArmazenada& p, const FieldCipher& cifra, const ProgressoEscrita& progresso)
        : p_(p), h_(p.cabecalho), linhas_(cifra), progresso_(progresso) {}

    // Each abre must be matched by a fecha with the same level and name so that the elements nest.
    // DadosItens wraps either the lots or the single item block, and the brands come after it.
    QByteArray escreve(const std::vector<ValoresLoteArquivo>& valoresLotes) {
        linhas_.declaracao();
        linhas_.abre(0, "Licitacao");
        fornecedor();
        dadosGerais();
        linhas_.abre(2, "DadosItens");
        if (h_.porLote()) {
            // valoresLotes[i] belongs to p_.lotes[i]. EscreveProposta has already checked that the
            // sizes match, so the index stays in range.
            for (size_t i = 0; i < p_.lotes.size(); ++i)
                lote(p_.lotes[i], valoresLotes[i]);
        } else {
            // The pointers into p_.itens stay valid because the vector is not changed while
            // writing. The file keeps the stored item order.
            std::vector<const ItemArmazenado*> todos;
            todos.reserve(p_.itens.size());
            for (const ItemArmazenado& item : p_.itens)
                todos.push_back(&item);
            blocoItens(todos);
        }
        linhas_.fecha(2, "DadosItens");
        marcas();
        linhas_.fecha(0, "Licitacao");
        return linhas_.conteudo();
    }

private:
    void valor(int nivel, const QByteArray& nome, const QByteArray& texto) {
        linhas_.valor(nivel, nome, texto);
    }

    // Without a supplier row every supplier value is empty.
    void fornecedor() {
        const Fornecedor vazio;
        // Without a supplier, text fields come from a default Fornecedor, and the numeric fields
        // go through numero so that they are written empty rather than as the default's numbers.
        const Fornecedor& f = p_.fornecedor ? *p_.fornecedor : vazio;
        const auto numero = [&](int v) { return p_.fornecedor ? inteiro(v) : QByteArray(); };
        linhas_.abre(2, "Fornecedor");
        valor(1, "CPF_CNPJ", texto(f.cpfCnpj));
        valor(1, "NOME", texto(f.nome));
        // The column is NOMEFANSTASIA; the element has always been spelled this way.
        valor(1, "NOMEFANTASIA", texto(f.nomeFantasia));
        valor(1, "ENDERECO", texto(f.endereco));
        valor(1, "COMPLEMENTO", texto(f.complemento));
        valor(1, "BAIRRO", texto(f.bairro));
        valor(1, "CEP", texto(f.cep));
        valor(1, "CIDADE", texto(f.cidade));
        valor(1, "RG_IE", texto(f.rgIe));
        valor(1, "FONE", texto(f.fone));
        valor(1, "EMAIL", texto(f.email));
        valor(1, "TIPO", numero(f.tipo));
        valor(1, "SITE", texto(f.site));
        valor(1, "TIPO_FORNECEDOR", texto(f.tipoFornecedor));
        valor(1, "TIMBRE_SUPERIOR", numero(f.timbreSuperior));
        valor(1, "TIMBRE_INFERIOR", numero(f.timbreInferior));
        linhas_.fecha(2, "Fornecedor");
    }

    void dadosGerais() {
        linhas_.abre(2, "DadosGerais");
        // vAPP and vAPPMin come from the running program's constants, not from the stored header,
        // so a rewritten file carries the writer's version.
        valor(1, "vAPP", texto(kVersaoExecutavel));
        valor(1, "vAPPMin", texto(kVersaoMinimaArquivo));
        valor(1, "AnoProcesso", inteiro(h_.chave.ano));
        valor(1, "NumProcesso", texto(h_.chave.processo));
        valor(1, "NumLic", texto(h_.numLic));
        valor(1, "Municipio", texto(h_.chave.municipio));
        valor(1, "CodEntidade", inteiro(h_.chave.redGestora));
        valor(1, "DesEntidade", texto(h_.desGestora));
        valor(1, "Modalidade", texto(h_.modalidade));
        valor(1, "Julgamento", texto(h_.tipoJulgamento));
        valor(1, "TipoInformacao", texto(h_.tipoLic));
        valor(1, "Objeto", texto(h_.objetoLic));
        valor(1, "Documento", texto(h_.chave.cpfCnpj));
        valor(1, "DataGeracao", data(h_.dataGeracao));
        valor(1, "LicDiferenciada", inteiro(h_.licSDifer));
        // The type is written as a fixed text, which is the value the proposal reader compares
        // TipoXML with before accepting the file.
        valor(1, "TipoXML", "PROPOSTA");
        valor(1, "MaiorDesconto", inteiro(h_.licMaiorDesconto));
        valor(1, "TipoObjeto", inteiro(h_.licTpObj));
        valor(1, "EnviarValorReferencia", inteiro(h_.enviarVlrRef));
        linhas_.fecha(2, "DadosGerais");
    }

    // DescLote carries the lot's total, not its description.
    void lote(const LoteArmazenado& l, const ValoresLoteArquivo& valores) {
        linhas_.abre(4, "Lote");
        valor(1, "NumLote", inteiro(l.nroLote));
        // The total goes through dinheiro and may be empty when the lot is not completely priced,
        // while the reference value goes through numero.
        valor(1, "DescLote", dinheiro(valores.total));
        valor(1, "ValorReferenciaLote", numero(l.vlrRef));
        valor(1, "DescontoLote", numero(valores.desconto));
        valor(1, "TipoCotaLote", inteiro(l.tipoCota));
        std::vector<const ItemArmazenado*> doLote;
        // Items are matched to the lot by nroLote across all items, in their stored order. An item
        // whose lot number matches no lot is therefore not written in a lot process.
        for (const ItemArmazenado& item : p_.itens) {
            if (item.nroLote == l.nroLote)
                doLote.push_back(&item);
        }
        blocoItens(doLote);
        linhas_.fecha(4, "Lote");
    }

    // Progress is counted per block, so in a lot process it restarts for each lot. For example,
    // lots of 3 and 2 items report 0,1,2,3 and then 0,1,2.
    void blocoItens(const std::vector<const ItemArmazenado*>& itens) {
        const int total = int(itens.size());
        if (progresso_)
            progresso_(0, total);
        linhas_.abre(6, "ProdutosLicitacao");
        for (int i = 0; i < total; ++i) {
            produto(*itens[i]);
            if (progresso_)
                progresso_(i + 1, total);
        }
        linhas_.fecha(6, "ProdutosLicitacao");
    }

    void produto(const ItemArmazenado& item) {
        linhas_.abre(9, "Produto");
        valor(2, "Seq", inteiro(item.seq));
        valor(2, "CodigoProd", inteiro(item.codProduto));
        valor(2, "DescProd", texto(item.descProduto));
        valor(2, "DescProdDet", texto(item.detProduto));
        valor(2, "UnidadeMedida", texto(item.undDesc));
        valor(2, "SiglaUnidMedida", texto(item.undSigla));
        valor(2, "VlrUnitario", dinheiro(item.vlrUnt));
        valor(2, "QuantidadeTotal", numero(item.qtde));
        // ValorReferencia is written for a largest-discount judgement or when the header asks to
        // send reference values. PercentualDesconto is written only for a discount judgement made
        // item by item.
        if (h_.maiorDesconto() || h_.enviaValorReferencia())
            valor(2, "ValorReferencia", numero(item.ipVlrRef));
        if (h_.maiorDesconto() && h_.porItem())
            valor(2, "PercentualDesconto", numero(item.itePercDesc));
        if (h_.comGgrem())
            valor(2, "COD_GGREM", texto(item.codGgrem));
        // CotaProd and IteSubItem are written together, and only for an item with a sub-item text.
        if (!item.iteSubItem.isEmpty()) {
            valor(2, "CotaProd", numero(item.cotaProduto));
            valor(2, "IteSubItem", texto(item.iteSubItem));
        }
        // Solicitacoes is always written, and stays empty when the item has no quantities. Each
        // request carries only its quantity, under QuantidadeTotal.
        linhas_.abre(12, "Solicitacoes");
        for (const QuantidadeArmazenada& q : item.quantidades) {
            linhas_.abre(12, "Solicitacao");
            valor(2, "QuantidadeTotal", numero(q.qtde));
            linhas_.fecha(12, "Solicitacao");
        }
        linhas_.fecha(12, "Solicitacoes");
        linhas_.fecha(9, "Produto");
    }

    // Consecutive brand rows of one item (COD_PRODUTO and SEQ) make one block.
    void marcas() {
        linhas_.abre(4, "DadosMarcas");
        const std::vector<MarcaArmazenada>& m = p_.marcas;
        // Rows must already be grouped by item. A row for an item seen earlier but separated from
        // it by another item starts a new Produtos block. For example, (5,1),(5,1),(7,1) gives one
        // block with two brands, then one block with one.
        for (size_t i = 0; i < m.size();) {
            size_t fim = i + 1;
            while (fim < m.size() && m[fim].codProduto == m[i].codProduto && m[fim].seq == m[i].seq)
                ++fim;
            linhas_.abre(6, "Produtos");
            valor(1, "CodigoProd", inteiro(m[i].codProduto));
            valor(1, "SeqProd", inteiro(m[i].seq));
            linhas_.abre(8, "ProdutosMarcas");
            // i advances here up to fim, which is why the outer for has no increment of its own.
            for (; i < fim; ++i) {
                linhas_.abre(10, "Marcas");
                valor(2, "DescMarca", texto(m[i].marca));
                linhas_.fecha(10, "Marcas");
            }
            linhas_.fecha(8, "ProdutosMarcas");
            linhas_.fecha(6, "Produtos");
        }
        linhas_.fecha(4, "DadosMarcas");
    }

    const PropostaArmazenada& p_;
    const CabecalhoProposta& h_;
    LinhasArquivoXml linhas_;
    // May be an empty function, which is why every call is guarded.
    const ProgressoEscrita& progresso_;
};

} // namespace

// Fails before any output when a lot process has a different number of lot values than lots. In an
// item process valoresLotes is never read.
QByteArray EscreveProposta(const PropostaArmazenada& proposta,
                           const std::vector<ValoresLoteArquivo>& valoresLotes, const FieldCipher& cifra,
                           const ProgressoEscrita& progresso) {
    if (proposta.cabecalho.porLote() && valoresLotes.size() != proposta.lotes.size())
        throw std::invalid_argument("EscreveProposta: one ValoresLoteArquivo per lot is required");
    return EscritorProposta(proposta, cifra, progresso).escreve(valoresLotes);
}
