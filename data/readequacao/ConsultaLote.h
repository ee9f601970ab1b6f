#pragma once

#include "data/ChaveProposta.h"
#include "data/ComandoSql.h"

#include <optional>

// "CondicaoChave(tabela) AND TABELA.NRO_LOTE = :NRO_LOTE": one lot of one proposal.
QString CondicaoLote(const QString& tabela);

// A statement of the readjustment over one proposal, or one lot of it when `nroLote` is given,
// with the key (and the lot) already bound.
class ConsultaLote : public ComandoSql {
public:
    ConsultaLote(const QSqlDatabase& db, const QString& sql, const ChaveProposta& chave,
                 std::optional<int> nroLote = std::nullopt);
};
