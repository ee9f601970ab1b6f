#pragma once

#include "data/Fornecedor.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// The supplier register's table (FORNECEDOR).

// The supplier registered under exactly `documento`.
std::optional<Fornecedor> BuscaFornecedor(const QSqlDatabase& db, const QString& documento);
// Every supplier, in the order of their documents.
QList<Fornecedor> ListaFornecedores(const QSqlDatabase& db);
// Every supplier's name, in the order the table keeps them.
QStringList NomesFornecedores(const QSqlDatabase& db);

// Whether a supplier is registered under `documento`, letter case aside, as a proposal's key
// matches the document.
bool FornecedorCadastrado(const QSqlDatabase& db, const QString& documento);
// Whether any proposal is stored under exactly `documento`.
bool FornecedorTemPropostas(const QSqlDatabase& db, const QString& documento);

// Writes a new supplier; empty texts are stored empty (NULL).
void InsereFornecedor(const QSqlDatabase& db, const Fornecedor& f);
// The same for the supplier a proposal file brings: the file has no signature option, so that
// column is left empty.
void InsereFornecedorDoArquivo(const QSqlDatabase& db, const Fornecedor& f);
// Rewrites the supplier stored under `documentoAntigo`, its document included.
void AtualizaFornecedor(const QSqlDatabase& db, const Fornecedor& f, const QString& documentoAntigo);
// Removes the supplier and every row of its proposals and readjustments, all or nothing.
void ExcluiFornecedor(const QSqlDatabase& db, const QString& documento);
