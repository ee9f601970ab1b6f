/*
 * Reads one proposal's items and their quantity rows in a single LEFT JOIN, ordered so that each
 * item's rows come one after another, and folds each run of rows into one ItemArmazenado. An item
 * with no quantity row still comes back as one row with null Q columns, so it appears with an
 * empty quantities list.
 */
#include "data/propostas/ItensDoTotal.h"

#include "data/ComandoSql.h"
#include "data/Dialeto.h"

std::vector<ItemArmazenado> ItensDoTotal(const QSqlDatabase& db, const ChaveProposta& chave) {
    // Quantity rows belong to an item by SEQ and COD_PRODUTO, so sub-items that share both share
    // their rows too.
    const QString linha = IdentidadeLinha(db, QStringLiteral("P"));
    ComandoSql c(
        db,
        "SELECT " + linha +
            QStringLiteral(", P.SEQ, P.COD_PRODUTO, P.VLR_UNT, P.NRO_LOTE, Q.SEQ_ITEM, Q.QTDE "
                           "FROM LIC_PRODUTO P LEFT JOIN LIC_PRODUTO_QTDE Q ON Q.ANO = P.ANO AND "
                           "Q.PROCESSO = P.PROCESSO AND Q.COD_MUNICIPIO = P.COD_MUNICIPIO AND "
                           "Q.RED_GESTORA = P.RED_GESTORA AND Q.CPF_CNPJ = P.CPF_CNPJ AND Q.SEQ = P.SEQ AND "
                           "Q.COD_PRODUTO = P.COD_PRODUTO WHERE P.ANO = :ANO AND P.PROCESSO = :PROCESSO AND "
                           "P.COD_MUNICIPIO = :COD_MUNICIPIO AND P.RED_GESTORA = :RED_GESTORA AND "
                           "P.CPF_CNPJ = :CPF_CNPJ ORDER BY ") +
            linha + QStringLiteral(", Q.SEQ_ITEM"));
    chave.liga(c);
    std::vector<ItemArmazenado> itens;
    // Starts below any identity the query is expected to give, so the first row opens a new item.
    qint64 ultimo = -1;
    while (c.proximo()) {
        // The ORDER BY on the identity keeps an item's rows together, so a change of identity
        // means a new item. Rows with the same identity only add quantities to itens.back().
        if (c.inteiro(0) != ultimo) {
            ultimo = c.inteiro(0);
            ItemArmazenado i;
            i.seq = int(c.inteiro(1));
            i.codProduto = c.inteiro(2);
            // A null VLR_UNT leaves vlrUnt as ItemArmazenado's default.
            if (const std::optional<double> preco = c.realOpcional(3))
                i.vlrUnt = Dinheiro::deDouble(*preco);
            i.nroLote = c.inteiroOpcional(4);
            itens.push_back(std::move(i));
        }
        // A null SEQ_ITEM is the LEFT JOIN finding no quantity row, so nothing is added. Otherwise
        // quantities arrive in SEQ_ITEM order.
        if (!c.nulo(5))
            itens.back().quantidades.push_back({int(c.inteiro(5)), c.realOpcional(6)});
    }
    return itens;
}
