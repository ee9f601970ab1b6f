#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>

// What an export writes into the tables of one proposal, each a step of its own; the export
// decides their order and which of them go under one check.

// Rebuilds the proposal's PRODUTO_MARCA rows from its items: one row per item whose MARCA is not
// blank (blank: nothing but characters up to the space). Delete and inserts are one transaction,
// so a failure never leaves some brands missing. New rows make the proposal not exported.
// Two sub-items of one SEQ and product share one brand row; the first of them gives its brand.
// A fixed number of statements whatever the number of items.
void ReconstroiMarcas(const QSqlDatabase& db, const ChaveProposta& chave);

// Counts one more export in VERSAO_GERACAO (1 when empty).
void ContaExportacao(const QSqlDatabase& db, const ChaveProposta& chave);

// EXPORTADO = "S", and DATA_EXPORTACAO the moment it became so.
void GravaExportada(const QSqlDatabase& db, const ChaveProposta& chave);

// READEQUA_EXPORTADA = 1: the readjustment was answered.
void GravaReadequacaoExportada(const QSqlDatabase& db, const ChaveProposta& chave);
