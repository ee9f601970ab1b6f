/*
 * Reads stored proposals from the database: a header alone, a whole proposal, or the headers of
 * all proposals. CarregaProposta reads the header first and stops when none exists. It then reads
 * the supplier, the lots, the items, the quantity rows hung on those items, and the brands. Each
 * query is filtered by CondicaoChave for its table and bound with chave.liga. Lots, items and
 * brands come in key order, and items come lot by lot when the header says the proposal is priced
 * by lot.
 */
#include "data/CarregaProposta.h"

#include "core/Erro.h"
#include "data/ComandoSql.h"
#include "data/LeituraCabecalho.h"
#include "data/fornecedores/Fornecedores.h"

#include <QHash>

namespace {

std::vector<LoteArmazenado> carregaLotes(const QSqlDatabase& db, const ChaveProposta& chave) {
    ComandoSql c(db,
                 "SELECT NRO_LOTE, DESC_LOTE, LOT_VLR_REF, LOT_TIPO_PROP, LOT_TIPO_COTA, LOT_VLR_READEQUA, "
                 "LOT_VLR_READEQ_NEW FROM LOTE WHERE " +
                     CondicaoChave("LOTE") + " ORDER BY NRO_LOTE");
    // The proposal's key is bound to the condition's parameters before any row is read.
    chave.liga(c);
    std::vector<LoteArmazenado> lotes;
    while (c.proximo())
        lotes.push_back({int(c.inteiro(0)), c.texto(1), c.realOpcional(2), c.inteiroOpcional(3),
                         c.inteiroOpcional(4), c.realOpcional(5), c.realOpcional(6)});
    return lotes;
}

std::vector<ItemArmazenado> carregaItens(const QSqlDatabase& db, const ChaveProposta& chave, bool porLote) {
    // For a proposal by lot the items are grouped by NRO_LOTE first; otherwise they follow SEQ,
    // then sub-item, then product.
    ComandoSql c(db, "SELECT SEQ, COD_PRODUTO, DET_PRODUTO, UND_SIGLA, UND_DESC, QTDE, VLR_UNT, NRO_LOTE, "
                     "MARCA, DESC_PRODUTO, COTA_PRODUTO, ITE_SUB_ITEM, TIPO_COTA, IP_VLR_REF, ITE_PERC_DESC, "
                     "IP_TIPO_PROP, COD_GGREM, DATA_PRECO FROM LIC_PRODUTO WHERE " +
                         CondicaoChave("LIC_PRODUTO") + " ORDER BY " +
                         (porLote ? QStringLiteral("NRO_LOTE, ") : QString()) +
                         "SEQ, ITE_SUB_ITEM, COD_PRODUTO");
    chave.liga(c);
    std::vector<ItemArmazenado> itens;
    while (c.proximo()) {
        ItemArmazenado i;
        i.seq = int(c.inteiro(0));
        i.codProduto = c.inteiro(1);
        i.detProduto = c.texto(2);
        i.undSigla = c.texto(3);
        i.undDesc = c.texto(4);
        i.qtde = c.realOpcional(5);
        // A null VLR_UNT leaves vlrUnt at its default; only a present price goes through
        // Dinheiro::deDouble.
        if (const std::optional<double> preco = c.realOpcional(6))
            i.vlrUnt = Dinheiro::deDouble(*preco);
        i.nroLote = c.inteiroOpcional(7);
        i.marca = c.texto(8);
        i.descProduto = c.texto(9);
        i.cotaProduto = c.realOpcional(10);
        i.iteSubItem = c.texto(11);
        i.tipoCota = c.inteiroOpcional(12);
        i.ipVlrRef = c.realOpcional(13);
        i.itePercDesc = c.realOpcional(14);
        i.ipTipoProp = c.inteiroOpcional(15);
        i.codGgrem = c.texto(16);
        i.dataPreco = c.texto(17);
        itens.push_back(std::move(i));
    }
    return itens;
}

// Quantity rows belong to an item by SEQ and COD_PRODUTO, so sub-items that share both share
// their rows too.
void carregaQuantidades(const QSqlDatabase& db, const ChaveProposta& chave,
                        std::vector<ItemArmazenado>& itens) {
    // Holds the indexes of all items per (SEQ, COD_PRODUTO). If items 0 and 2 are both at SEQ 3
    // with product 77, the key {3, 77} gives [0, 2], and each quantity row for that pair is
    // appended to both items.
    QHash<QPair<int, qint64>, std::vector<size_t>> porChave;
    for (size_t i = 0; i < itens.size(); ++i)
        porChave[{itens[i].seq, itens[i].codProduto}].push_back(i);
    ComandoSql c(db, "SELECT SEQ, COD_PRODUTO, SEQ_ITEM, QTDE FROM LIC_PRODUTO_QTDE WHERE " +
                         CondicaoChave("LIC_PRODUTO_QTDE") + " ORDER BY SEQ, COD_PRODUTO, SEQ_ITEM");
    chave.liga(c);
    while (c.proximo()) {
        const auto donos = porChave.constFind({int(c.inteiro(0)), c.inteiro(1)});
        // A quantity row whose pair matches no loaded item is dropped.
        if (donos == porChave.constEnd())
            continue;
        // Rows arrive sorted by SEQ_ITEM, so each item's quantities keep that order.
        const QuantidadeArmazenada q{int(c.inteiro(2)), c.realOpcional(3)};
        for (size_t i : *donos)
            itens[i].quantidades.push_back(q);
    }
}

std::vector<MarcaArmazenada> carregaMarcas(const QSqlDatabase& db, const ChaveProposta& chave) {
    ComandoSql c(db, "SELECT COD_PRODUTO, SEQ, MARCA FROM PRODUTO_MARCA WHERE " +
                         CondicaoChave("PRODUTO_MARCA") + " ORDER BY COD_PRODUTO, SEQ");
    chave.liga(c);
    std::vector<MarcaArmazenada> marcas;
    // Brands stay a flat list for the whole proposal, keyed by product and SEQ, rather than being
    // attached to the items.
    while (c.proximo())
        marcas.push_back({c.inteiro(0), int(c.inteiro(1)), c.texto(2)});
    return marcas;
}

} // namespace

std::optional<CabecalhoProposta> CarregaCabecalho(const QSqlDatabase& db, const ChaveProposta& chave) {
    ComandoSql c(db, "SELECT " + ColunasCabecalho("LICITACAO") + " FROM LICITACAO WHERE " +
                         CondicaoChave("LICITACAO"));
    chave.liga(c);
    // No LICITACAO row for the key gives nullopt, which CarregaProposta passes on.
    if (!c.proximo())
        return std::nullopt;
    return LeCabecalho(c);
}

std::optional<PropostaArmazenada> CarregaProposta(const QSqlDatabase& db, const ChaveProposta& chave) {
    std::optional<CabecalhoProposta> cabecalho = CarregaCabecalho(db, chave);
    if (!cabecalho)
        return std::nullopt;
    PropostaArmazenada p;
    p.cabecalho = std::move(*cabecalho);
    p.fornecedor = BuscaFornecedor(db, chave.cpfCnpj);
    p.lotes = carregaLotes(db, chave);
    // The items are read after the header because porLote decides their order.
    p.itens = carregaItens(db, chave, p.cabecalho.porLote());
    // Quantities are appended to p.itens in place, so they must be read after the items.
    carregaQuantidades(db, chave, p.itens);
    p.marcas = carregaMarcas(db, chave);
    return p;
}

std::vector<CabecalhoProposta> ListaPropostas(const QSqlDatabase& db) {
    // Every stored proposal's header, newest year first and, within a year, highest process first.
    ComandoSql c(db, "SELECT " + ColunasCabecalho("LICITACAO") +
                         " FROM LICITACAO ORDER BY ANO DESC, PROCESSO DESC");
    std::vector<CabecalhoProposta> lista;
    while (c.proximo())
        lista.push_back(LeCabecalho(c));
    return lista;
}
