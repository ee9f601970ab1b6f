/*
 * Writes the readjustment answer as XML under ReadequaValorLote with one LinhasArquivoXml that
 * scrambles each value. It emits a reduced supplier block holding only the document and name, then
 * a reduced header with the versions, the process key and the entity, then every given lot in
 * order with its lines. Unlike the proposal file, the header carries no TipoXML or classification.
 * Each line holds only its sequence, code, description, unit value and quantity.
 */
#include "interchange/EscritorReadequacao.h"

#include "core/FormataNumero.h"
#include "core/Versao.h"
#include "interchange/LinhasArquivoXml.h"

using namespace TextoValor;

namespace {

void fornecedor(LinhasArquivoXml& linhas, const std::optional<Fornecedor>& f) {
    linhas.abre(2, "Fornecedor");
    // Without a supplier both elements are still written, empty.
    linhas.valor(1, "CPF_CNPJ", f ? texto(f->cpfCnpj) : QByteArray());
    linhas.valor(1, "NOME", f ? texto(f->nome) : QByteArray());
    linhas.fecha(2, "Fornecedor");
}

void dadosGerais(LinhasArquivoXml& linhas, const CabecalhoProposta& h) {
    linhas.abre(2, "DadosGerais");
    linhas.valor(1, "vAPP", texto(kVersaoExecutavel));
    linhas.valor(1, "vAPPMin", texto(kVersaoMinimaArquivo));
    linhas.valor(1, "AnoProcesso", inteiro(h.chave.ano));
    linhas.valor(1, "NumProcesso", texto(h.chave.processo));
    linhas.valor(1, "NumLic", texto(h.numLic));
    linhas.valor(1, "Municipio", texto(h.chave.municipio));
    linhas.valor(1, "CodEntidade", inteiro(h.chave.redGestora));
    linhas.valor(1, "DesEntidade", texto(h.desGestora));
    linhas.fecha(2, "DadosGerais");
}

// DescLote carries the lot's total, as in the proposal file.
void lote(LinhasArquivoXml& linhas, const LoteResposta& l, const ProgressoResposta& progresso) {
    linhas.abre(4, "Lote");
    linhas.valor(1, "NumLote", inteiro(l.nroLote));
    linhas.valor(1, "DescLote", dinheiro(l.totalLote));
    // The readjusted sum is formatted with four decimal places through FormataNumero's pattern
    // rather than through dinheiro or numero.
    linhas.valor(1, "ValorRadequaLote",
                 texto(FormataNumero(l.valorReadequado, QStringLiteral("#########0.0000"))));
    linhas.abre(6, "ProdutosLote");
    const int total = int(l.produtos.size());
    // Progress restarts for each lot: the total is that lot's line count, reported as 0 first and
    // then after each line.
    if (progresso)
        progresso(0, total);
    for (int i = 0; i < total; ++i) {
        const LinhaReadequacao& p = l.produtos[size_t(i)];
        linhas.abre(9, "Produto");
        linhas.valor(2, "Seq", inteiro(p.seq));
        linhas.valor(2, "CodigoProd", inteiro(p.codProduto));
        linhas.valor(2, "DescProd", texto(p.descProduto));
        // The unit value goes through numero here, not dinheiro as in the proposal file.
        linhas.valor(2, "VlrUnitario", numero(p.vlrUnit));
        linhas.valor(2, "QuantidadeTotal", numero(p.qtde));
        linhas.fecha(9, "Produto");
        if (progresso)
            progresso(i + 1, total);
    }
    linhas.fecha(6, "ProdutosLote");
    linhas.fecha(4, "Lote");
}

} // namespace

QByteArray EscreveRespostaReadequacao(const RespostaReadequacao& resposta, const FieldCipher& cifra,
                                      const ProgressoResposta& progresso) {
    LinhasArquivoXml linhas(cifra);
    linhas.declaracao();
    linhas.abre(0, "ReadequaValorLote");
    fornecedor(linhas, resposta.fornecedor);
    dadosGerais(linhas, resposta.cabecalho);
    linhas.abre(2, "DadosItens");
    for (const LoteResposta& l : resposta.lotes)
        lote(linhas, l, progresso);
    linhas.fecha(2, "DadosItens");
    linhas.fecha(0, "ReadequaValorLote");
    return linhas.conteudo();
}
