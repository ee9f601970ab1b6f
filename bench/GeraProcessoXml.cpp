/*
 * Builds a purchasing-process XML document in one string for the import benchmarks, and estimates
 * how many products reach a given file size. GeraProcessoXml writes the declaration and then
 * drives a small writer that appends indented open, close and value lines, each ending in CR LF,
 * straight into the output string. A fixed header comes first, then `itens` products numbered from
 * 1. ItensParaTamanho sizes files from a 100-product sample.
 */
#include "GeraProcessoXml.h"

#include <string_view>

namespace {

// Keeps a reference to the output string, so it must not outlive it. Values are appended as given,
// with no XML escaping, which is why the Objeto text already carries &amp;.
class Escritor {
public:
    explicit Escritor(std::string& out) : out_(out) {}
    void abre(std::string_view nome, int nivel) {
        recuo(nivel);
        out_ += '<';
        out_ += nome;
        out_ += ">\r\n";
    }
    void fecha(std::string_view nome, int nivel) {
        recuo(nivel);
        out_ += "</";
        out_ += nome;
        out_ += ">\r\n";
    }
    void valor(std::string_view nome, std::string_view texto, int nivel) {
        recuo(nivel);
        out_ += '<';
        out_ += nome;
        out_ += '>';
        out_ += texto;
        out_ += "</";
        out_ += nome;
        out_ += ">\r\n";
    }

private:
    // Two spaces per level. Levels only set the indentation; the nesting comes from the order of
    // abre and fecha calls.
    void recuo(int nivel) { out_.append(static_cast<std::size_t>(2 * nivel), ' '); }
    std::string& out_;
};

void cabecalho(Escritor& e) {
    e.abre("DadosGerais", 1);
    e.valor("TipoXML", "PROCESSO", 2);
    e.valor("vAPP", "OFTX1.00.33", 2);
    e.valor("vAPPMin", "OFTX1.00.32", 2);
    e.valor("AnoProcesso", "2024", 2);
    e.valor("NumProcesso", "123/2024", 2);
    e.valor("NumLicitacao", "45", 2);
    e.valor("Municipio", "4205407", 2);
    e.valor("CodEntidade", "1", 2);
    e.valor("DesEntidade", "PREFEITURA MUNICIPAL DE S\xC3O JOS\xC9", 2);
    e.valor("Modalidade", "PREG\xC3O ELETR\xD4NICO", 2);
    e.valor("Julgamento", "MENOR PRE\xC7O", 2);
    e.valor("Objeto", "AQUISI\xC7\xC3O DE MATERIAL DE EXPEDIENTE &amp; LIMPEZA PARA AS SECRETARIAS", 2);
    e.valor("TipoInformacao", "ITEM", 2);
    e.valor("Documento", "00000000000191", 2);
    e.valor("DataGeracao", "01/02/2024", 2);
    e.valor("LicDiferenciada", "0", 2);
    e.fecha("DadosGerais", 1);
}

void produto(Escritor& e, std::size_t seq, std::size_t solicitacoes) {
    const std::string numero = std::to_string(seq);
    e.abre("Produto", 4);
    e.valor("Seq", numero, 5);
    e.valor("CodigoProd", std::to_string(100000 + seq), 5);
    // The literal is split after the hex escape because a hex escape swallows every hex digit that
    // follows it. Joined, the next letters would become part of the escaped character.
    e.valor("DescProd",
            "CANETA ESFEROGR\xC1"
            "FICA AZUL, CORPO TRANSPARENTE, ITEM " +
                numero,
            5);
    e.valor("DescProdDet",
            "Caneta esferogr\xE1"
            "fica na cor azul, ponta m\xE9"
            "dia de 1,0 mm, corpo sextavado "
            "transparente, tampa com respiro, caixa com 50 unidades.",
            5);
    e.valor("UnidadeMedida", "CAIXA", 5);
    e.valor("SiglaUnidMedida", "CX", 5);
    // The total is the sum of the requests written below: 5 requests of 10 give "50,0000".
    e.valor("QuantidadeTotal", std::to_string(10 * solicitacoes) + ",0000", 5);
    e.valor("ValorReferencia", "12,3400", 5);
    e.valor("TipoProposta", "0", 5);
    // Every fourth product (Seq 4, 8, …) has a quota; the others leave the element empty.
    e.valor("CotaProd", seq % 4 == 0 ? "25,00" : "", 5);
    e.valor("IteSubItem", "", 5);
    e.abre("Solicitacoes", 5);
    for (std::size_t i = 0; i < solicitacoes; ++i) {
        e.abre("Solicitacao", 6);
        e.valor("Quantidade", "10,0000", 7);
        e.fecha("Solicitacao", 6);
    }
    e.fecha("Solicitacoes", 5);
    e.fecha("Produto", 4);
}

} // namespace

std::string GeraProcessoXml(std::size_t itens, std::size_t solicitacoes) {
    std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
    Escritor e(out);
    e.abre("Licitacao", 0);
    cabecalho(e);
    e.abre("DadosItens", 1);
    e.abre("ProdutosLicitacao", 3);
    for (std::size_t seq = 1; seq <= itens; ++seq)
        produto(e, seq, solicitacoes);
    e.fecha("ProdutosLicitacao", 3);
    e.fecha("DadosItens", 1);
    e.fecha("Licitacao", 0);
    return out;
}

std::size_t ItensParaTamanho(std::size_t bytes, std::size_t solicitacoes) {
    // The sample spreads the header over 100 products, and the division floors. The + 1 rounds up:
    // at 1,000 bytes per item, 10,000,000 bytes gives 10,001 products, and any size smaller than
    // one item gives 1.
    const std::size_t porItem = GeraProcessoXml(100, solicitacoes).size() / 100;
    return bytes / porItem + 1;
}
