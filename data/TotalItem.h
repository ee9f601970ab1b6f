#pragma once

#include "core/Dinheiro.h"

#include <QList>
#include <QSqlQuery>
#include <QString>

// The query text of an item's quantity lines, with its parameters.
inline const QString kConsultaQuantidades = QStringLiteral(
    "SELECT LIC_PRODUTO_QTDE.QTDE              FROM LIC_PRODUTO_QTDE                               WHERE "
    "LIC_PRODUTO_QTDE.SEQ           = :SEQ            AND LIC_PRODUTO_QTDE.COD_PRODUTO   = :COD_PRODUTO    "
    "AND "
    "LIC_PRODUTO_QTDE.ANO           = :ANO            AND LIC_PRODUTO_QTDE.PROCESSO      = :PROCESSO       "
    "AND "
    "LIC_PRODUTO_QTDE.COD_MUNICIPIO = :MUNICIPIO      AND LIC_PRODUTO_QTDE.RED_GESTORA   = :CODENTIDADE    "
    "AND "
    "LIC_PRODUTO_QTDE.CPF_CNPJ      = :DOCUMENTO   ");

// The quantity query prepared on the program's connection, for the caller to keep and reuse.
QSqlQuery PreparaConsultaQuantidades();

// An item's total over quantity lines already in memory: each line times the unit price, rounded
// to four decimals, then summed exactly.
Dinheiro TotalItem(const QList<Dinheiro>& quantidades, Dinheiro precoUnitario);

// An item's total over its quantity lines in LIC_PRODUTO_QTDE, read with the caller's query
// (from PreparaConsultaQuantidades). An item without lines totals 0. Raises Erro when the query fails.
Dinheiro TotalItem(QSqlQuery& consulta, int seq, qint64 codProduto, int ano, const QString& processo,
                   const QString& codMunicipio, int redGestora, const QString& cpfCnpj,
                   Dinheiro precoUnitario);
