#pragma once

#include "data/PropostaArmazenada.h"

#include <QSqlDatabase>
#include <optional>
#include <vector>

// Where a stored proposal stands, as the start page and the command line's list show it: what its
// own row, its supplier's and its readjustment tables tell, without reading its items.
struct SituacaoProposta {
    CabecalhoProposta cabecalho;
    QString fornecedor;      // the supplier's NOME; empty when the document is not registered
    QString dataExportacao;  // DATA_EXPORTACAO: the latest export, ISO text; empty when never
    QString ultimaAlteracao; // the later of DATA_ALTERACAO and DATA_PRECO, ISO text; maybe empty
    // A readjustment request came in (a lot has a value to readjust to) and its answer is still to
    // be exported: never answered, or a line of the latest request still has no unit value.
    bool readequacaoPendente = false;
};

// Every proposal, most recently changed first (those never changed last, newest year and process
// first among them). One statement whatever the number of proposals.
std::vector<SituacaoProposta> SituacaoPropostas(const QSqlDatabase& db);

// The one proposal `chave` names (letter case ignored in its texts); nullopt when it is not stored.
std::optional<SituacaoProposta> SituacaoDaProposta(const QSqlDatabase& db, const ChaveProposta& chave);
