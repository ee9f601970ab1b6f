#pragma once

#include "data/ChaveProposta.h"
#include "data/PropostaArmazenada.h"
#include "data/propostas/EdicaoItem.h"
#include "data/sqlite/ComandoSqlite.h"

#include <QSqlDatabase>

// The writes of a typed item of one proposal. The statements are prepared once, with the
// proposal's key bound once for all their runs: a price sheet saves every item.
class GravacaoItem {
public:
    GravacaoItem(const QSqlDatabase& db, const ChaveProposta& chave);

    // Writes the typed values of `item` (found by its SEQ, product and sub-item) with `dataPreco`
    // as its price date (empty: it has no price), and marks the proposal as not exported, in one
    // unit of work: the caller's when one is open.
    void grava(const ItemArmazenado& item, const EdicaoItem& valores, const QString& dataPreco);
    // The item's row alone, for many saves in one unit of work that marks the proposal once for all
    // of them with desmarcaExportada.
    void gravaItem(const ItemArmazenado& item, const EdicaoItem& valores, const QString& dataPreco);
    // Marks the proposal as not exported, with `dataPreco` as its latest price date when it is later
    // than the one kept.
    void desmarcaExportada(const QString& dataPreco);

private:
    QSqlDatabase db_;
    ComandoSqlite atualizaItem_;
    ComandoSqlite desmarcaExportada_;
    // The parameters of atualizaItem_, looked up once.
    int preco_, desconto_, marca_, ggrem_, seq_, produto_, subItem_, dataPreco_;
};
