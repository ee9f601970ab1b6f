#pragma once

#include "core/Dinheiro.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>

struct ChaveProposta;
struct ItemArmazenado;

// The query of an item's quantity lines prepared on `db`, for the caller to keep and reuse.
QSqlQuery PreparaConsultaQuantidades(const QSqlDatabase& db);

// An item's total over quantity lines already in memory: each line times the unit price, rounded
// to four decimals, then summed exactly.
Dinheiro TotalItem(const QList<Dinheiro>& quantidades, Dinheiro precoUnitario);

// An item's total over its quantity lines in LIC_PRODUTO_QTDE, read with the caller's query
// (from PreparaConsultaQuantidades). An item without lines totals 0. Raises Erro when the query fails.
Dinheiro TotalItem(QSqlQuery& consulta, const ChaveProposta& chave, int seq, qint64 codProduto,
                   Dinheiro precoUnitario);

// An item's total over its quantity rows as loaded with the proposal (CarregaProposta): 0 when the
// item has no unit price or no rows.
Dinheiro TotalItem(const ItemArmazenado& item);
