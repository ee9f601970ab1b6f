#include "data/historico/TextosProduto.h"

#include "data/sqlite/ComandoSqlite.h"
#include "data/sqlite/DialetoSqlite.h"
#include "data/sqlite/IndiceTextos.h"

#include <functional>

namespace {

void guardaTextos(const QSqlDatabase& db, const QString& condicao,
                  const std::function<void(ComandoSqlite&)>& liga) {
    ComandoSqlite ultimo(db, QStringLiteral("SELECT COALESCE(max(ID), 0) FROM TEXTO_PRODUTO"));
    ultimo.proximo();
    const qint64 ultimoIndexado = ultimo.inteiro(0);
    ultimo.reinicia();
    ComandoSqlite guarda(db, InsereIgnorandoRepetidos() +
                                 " TEXTO_PRODUTO (DESC_PRODUTO) SELECT p.DESC_PRODUTO FROM LIC_PRODUTO p "
                                 "WHERE p.DESC_PRODUTO <> ''" +
                                 condicao);
    liga(guarda);
    guarda.executa();
    IndexaTextos(db, ultimoIndexado);
}

} // namespace

void GuardaTextosProposta(const QSqlDatabase& db, const ChaveProposta& proposta) {
    guardaTextos(db, " AND " + CondicaoChave(QStringLiteral("p")),
                 [&](ComandoSqlite& c) { proposta.liga(c); });
}

void GuardaTextosItens(const QSqlDatabase& db) {
    guardaTextos(db, QString(), [](ComandoSqlite&) {});
}
