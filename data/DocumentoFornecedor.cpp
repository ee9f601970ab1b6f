/*
 * Finds the CPF_CNPJ of the supplier whose name matches exactly through IgualExato, and raises the
 * register's error when no document comes back.
 */
#include "data/DocumentoFornecedor.h"

#include "core/Erro.h"
#include "data/Dialeto.h"
#include "data/ErroSql.h"

#include <QSqlQuery>
#include <QVariant>

QString DocumentoFornecedor(const QSqlDatabase& db, const QString& nome) {
    QSqlQuery q(db);
    // The name must match exactly, whatever collation the column may be given.
    q.prepare("SELECT CPF_CNPJ FROM FORNECEDOR WHERE " + IgualExato(db, "FORNECEDOR.NOME", ":NOME"));
    q.bindValue(":NOME", nome);
    ExecutaOuFalha(q);
    // Only the first matching row is read; a missing row and a stored empty document both give an
    // empty string, and so the same error.
    const QString documento = q.next() ? q.value(0).toString() : QString();
    if (documento.isEmpty())
        GeraErro(QStringLiteral("Selecione Corretamente o Fornecedor!"));
    return documento;
}
