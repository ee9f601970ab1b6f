#pragma once

#include "data/PropostaArmazenada.h"

#include <QSqlDatabase>
#include <functional>

// The parts of a proposal in the order GravaProposta writes them.
enum class ParteProposta { Cabecalho, Itens, Quantidades, Marcas };

// What the writing tells as it goes: each part as it begins, with the rows it counts (the header;
// the items, which bring their lots; the quantity rows; the brand rows), and each of those rows once
// written. A part is told even when it has no rows.
struct AcompanhaGravacao {
    std::function<void(ParteProposta parte, int linhas)> inicia;
    std::function<void()> gravou;
};

// Writes a whole proposal that is not in the tables yet, the mirror of CarregaProposta: the
// LICITACAO row, every lot, every item with its quantity rows, and the brand rows; then its product
// texts for the price memory (GuardaTextosProposta). Empty values are
// stored empty (NULL), so that CarregaProposta reads back the same proposal. The supplier's row is
// the register's and is left alone.
//
// A brand row for an item that already has one takes its place: the table holds one per item, and
// the last listed stays. Sub-items that share SEQ and COD_PRODUTO share their quantity rows, which
// only one of them lists.
//
// Everything is written or nothing (a savepoint inside a caller's transaction); a refused row raises
// Erro with the engine's message. Two items under one SEQ, COD_PRODUTO and ITE_SUB_ITEM are the
// caller's to refuse: the table's key lets them through when the sub-item is empty.
void GravaProposta(const QSqlDatabase& db, const PropostaArmazenada& proposta,
                   const AcompanhaGravacao& acompanha = {});
