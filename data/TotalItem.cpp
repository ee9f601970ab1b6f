/*
 * Computes an item's money total from its quantity lines, read either through a reusable prepared
 * query or from a loaded ItemArmazenado. Both paths end in the list overload, which rounds each
 * line's product before summing.
 */
#include "data/TotalItem.h"

#include "core/Erro.h"
#include "data/ChaveProposta.h"
#include "data/ErroSql.h"
#include "data/PropostaArmazenada.h"

#include <QVariant>

QSqlQuery PreparaConsultaQuantidades(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // A forward-only query lets the driver stream the rows instead of keeping them so it can move
    // back.
    q.setForwardOnly(true);
    if (!q.prepare("SELECT LIC_PRODUTO_QTDE.QTDE FROM LIC_PRODUTO_QTDE WHERE LIC_PRODUTO_QTDE.SEQ = :SEQ AND "
                   "LIC_PRODUTO_QTDE.COD_PRODUTO = :COD_PRODUTO AND " +
                   CondicaoChave("LIC_PRODUTO_QTDE")))
        GeraErro(TextoErroSql(q.lastError(), db.driver()->dbmsType()));
    return q;
}

Dinheiro TotalItem(const QList<Dinheiro>& quantidades, Dinheiro precoUnitario) {
    Dinheiro total;
    for (Dinheiro quantidade : quantidades)
        total += ProdutoArredondado(quantidade, precoUnitario);
    return total;
}

Dinheiro TotalItem(QSqlQuery& consulta, const ChaveProposta& chave, int seq, qint64 codProduto,
                   Dinheiro precoUnitario) {
    // Releases any earlier run before binding new values.
    consulta.finish();
    consulta.bindValue(":SEQ", seq);
    consulta.bindValue(":COD_PRODUTO", codProduto);
    chave.liga(consulta);
    ExecutaOuFalha(consulta);
    QList<Dinheiro> quantidades;
    while (consulta.next())
        quantidades << Dinheiro::deDouble(consulta.value(0).toDouble());
    // Releases this run so the statement is not left active when an enclosing Transacao ends.
    consulta.finish();
    return TotalItem(quantidades, precoUnitario);
}

Dinheiro TotalItem(const ItemArmazenado& item) {
    if (!item.vlrUnt)
        return {};
    QList<Dinheiro> quantidades;
    quantidades.reserve(qsizetype(item.quantidades.size()));
    for (const QuantidadeArmazenada& q : item.quantidades)
        quantidades << Dinheiro::deDouble(q.qtde.value_or(0));
    return TotalItem(quantidades, *item.vlrUnt);
}
