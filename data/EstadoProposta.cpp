/*
 * Computes a SHA-1 digest over every stored row of one proposal, table by table in a fixed order,
 * each table's rows selected by the proposal key.
 */
#include "data/EstadoProposta.h"

#include "data/ComandoSql.h"
#include "data/Dialeto.h"

#include <QCryptographicHash>

namespace {

// This order is part of the digest: changing it changes every result, so two digests can only be
// compared when the same list produced both.
const char* const kTabelasProposta[] = {"LICITACAO",        "LOTE",          "LIC_PRODUTO",
                                        "LIC_PRODUTO_QTDE", "PRODUTO_MARCA", "READEQUA_PROD_LOTE"};

} // namespace

QByteArray EstadoProposta(const QSqlDatabase& db, const ChaveProposta& chave) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char* tabela : kTabelasProposta) {
        const QString nome = QString::fromLatin1(tabela);
        // The table name enters the digest before that table's rows, marking where each table's
        // rows begin.
        hash.addData(QByteArrayView(tabela));
        // The digest depends on row order, so rows are taken in the ORDER BY from OrdemEstavel,
        // the same at both moments.
        ComandoSql linhas(db, "SELECT * FROM " + nome + " WHERE " + CondicaoChave(nome) + " ORDER BY " +
                                  OrdemEstavel(db, nome));
        chave.liga(linhas);
        while (linhas.proximo())
            linhas.acrescentaLinha(hash);
    }
    return hash.result();
}
