/*
 * Copies product descriptions from LIC_PRODUTO into TEXTO_PRODUTO, either for one proposal or for
 * every item, through one helper that takes the extra WHERE condition and a callback that binds
 * its parameters. On engines other than PostgreSQL, the full-text index is then updated from the
 * highest ID the table had before the insert.
 */
#include "data/historico/TextosProduto.h"

#include "data/ComandoSql.h"
#include "data/Dialeto.h"
#include "data/sqlite/IndiceTextos.h"

#include "data/Motor.h"

#include <QSqlDriver>
#include <functional>

namespace {

void guardaTextos(const QSqlDatabase& db, const QString& condicao,
                  const std::function<void(ComandoSql&)>& liga) {
    // COALESCE turns the max of an empty table into 0. It is read before the INSERT, so it
    // excludes the rows this call adds.
    ComandoSql ultimo(db, QStringLiteral("SELECT COALESCE(max(ID), 0) FROM TEXTO_PRODUTO"));
    ultimo.proximo();
    const qint64 ultimoIndexado = ultimo.inteiro(0);
    ultimo.reinicia();
    ComandoSql guarda(db, "INSERT INTO TEXTO_PRODUTO (DESC_PRODUTO) SELECT p.DESC_PRODUTO FROM LIC_PRODUTO p "
                          "WHERE p.DESC_PRODUTO <> ''" +
                              condicao + IgnorandoRepetidos());
    // The callback binds whatever parameters the condition brought in. With no condition, it binds
    // nothing.
    liga(guarda);
    guarda.executa();
    // PostgreSQL's index follows its table by itself.
    if (!EmPostgres(db))
        IndexaTextos(db, ultimoIndexado);
}

} // namespace

void GuardaTextosProposta(const QSqlDatabase& db, const ChaveProposta& proposta) {
    guardaTextos(db, " AND " + CondicaoChave(QStringLiteral("p")), [&](ComandoSql& c) { proposta.liga(c); });
}

void GuardaTextosItens(const QSqlDatabase& db) {
    guardaTextos(db, QString(), [](ComandoSql&) {});
}
