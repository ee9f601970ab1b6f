#pragma once

#include "data/ChaveProposta.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// The check that ends every export before its bookkeeping is written.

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
