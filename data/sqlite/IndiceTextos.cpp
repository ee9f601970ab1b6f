#include "data/sqlite/IndiceTextos.h"

#include "data/ComandoSql.h"

// Not through a trigger on TEXTO_PRODUTO: a statement that writes the index from a trigger makes
// it write itself out at every row.
void IndexaTextos(const QSqlDatabase& db, qint64 ultimoIndexado) {
    ComandoSql indexa(db, QStringLiteral("INSERT INTO TEXTO_PRODUTO_FTS (rowid, DESC_PRODUTO) "
                                      "SELECT ID, DESC_PRODUTO FROM TEXTO_PRODUTO WHERE ID > :ULTIMO"));
    indexa.ligaInteiro(1, ultimoIndexado);
    indexa.executa();
    ComandoSql(db, QStringLiteral("INSERT INTO TEXTO_PRODUTO_FTS (TEXTO_PRODUTO_FTS) VALUES ('optimize')"))
        .executa();
}
