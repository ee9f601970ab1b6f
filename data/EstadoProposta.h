#pragma once

#include "data/ChaveProposta.h"

#include <QByteArray>
#include <QSqlDatabase>

// A fingerprint of everything stored for one proposal (its rows in every proposal table, every
// column): equal fingerprints taken at two moments mean nobody changed the proposal in between.
// An export takes one with the data it writes into its file and marks the proposal exported only
// if the fingerprint is still the same, so another program's save during the export is never
// taken as exported.
QByteArray EstadoProposta(const QSqlDatabase& db, const ChaveProposta& chave);
