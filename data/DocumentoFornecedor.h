#pragma once

#include <QSqlDatabase>
#include <QString>

// The document (CPF_CNPJ) of the supplier registered under exactly this name (letter case and
// blanks count). Raises "Selecione Corretamente o Fornecedor!" when there is none.
QString DocumentoFornecedor(const QSqlDatabase& db, const QString& nome);
