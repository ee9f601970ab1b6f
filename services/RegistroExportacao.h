#pragma once

#include "data/ChaveProposta.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// What an export writes into the tables, each step on its own, in the order the export runs them.

// Rebuilds the proposal's PRODUTO_MARCA rows from its items: one row per item whose MARCA is not
// blank (blank: nothing but characters up to the space). Delete and inserts are one transaction,
// so a failure never leaves some brands missing. New rows make the proposal not exported.
// Two sub-items of one SEQ and product share one brand row; the first of them gives its brand.
// A fixed number of statements whatever the number of items.
void ReconstroiMarcas(const QSqlDatabase& db, const ChaveProposta& chave);

// Counts one more export in VERSAO_GERACAO (1 when empty).
void ContaExportacao(const QSqlDatabase& db, const ChaveProposta& chave);

// Refused when the proposal changed between reading it for the file and marking it.
inline const QString kPropostaAlteradaNaExportacao =
    QStringLiteral("A proposta foi alterada durante a exportação; exporte novamente.");

// Runs `marca` (the export's bookkeeping, once its file is complete and in place) only when
// the proposal is still as it was read for the file: `estadoLido` is EstadoProposta taken with
// that read. Check and bookkeeping are one unit that holds the write lock, so no save slips in
// between; a changed proposal raises Erro(kPropostaAlteradaNaExportacao) and nothing is written.
void RegistraSeInalterada(const QSqlDatabase& db, const ChaveProposta& chave, const QByteArray& estadoLido,
                          const std::function<void()>& marca);

// EXPORTADO = "S", when the proposal is still as read for the file (RegistraSeInalterada).
void MarcaExportada(const QSqlDatabase& db, const ChaveProposta& chave, const QByteArray& estadoLido);
