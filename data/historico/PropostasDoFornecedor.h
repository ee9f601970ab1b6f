#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QString>
#include <vector>

// One of the supplier's stored proposals, as the price memory looks through them.
struct PropostaDoHistorico {
    ChaveProposta chave;
    QString entidade;    // DES_GESTORA
    QString ultimoPreco; // LICITACAO.DATA_PRECO: ISO text, never older than a price of the proposal
    QString chaveTexto;  // ChaveTexto("LICITACAO") as the engine wrote it
};

// The key of the proposal a row of `tabela` belongs to, as one text computed by the engine: what a
// row read from an index is matched to its proposal by.
QString ChaveTexto(const QString& tabela);

// The supplier's proposals other than `propria`, the one with the oldest latest price first.
std::vector<PropostaDoHistorico> PropostasDoFornecedor(const QSqlDatabase& db, const ChaveProposta& propria);
