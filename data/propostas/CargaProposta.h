#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// LICITACAO.CARGA: every import or restore writes a proposal's rows anew under a new identity, so
// that a document that read the earlier rows can tell that they were replaced instead of saving
// into rows it never read. Empty for a proposal written before the column existed.

// A new identity, for the rows being written.
QString NovaCarga();

// The identity of the proposal's rows as they are now; nullopt when the proposal is not there.
std::optional<QString> CargaDaProposta(const QSqlDatabase& db, const ChaveProposta& chave);

// "the proposal's rows still carry the identity bound to :CARGA", for a statement that must
// change nothing once they were replaced.
QString CondicaoCarga();
