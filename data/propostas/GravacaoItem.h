#pragma once

#include "data/ChaveProposta.h"
#include "data/ComandoSql.h"
#include "data/PropostaArmazenada.h"
#include "data/propostas/EdicaoItem.h"

#include <QSqlDatabase>
#include <optional>

// The writes of a typed item of one proposal. The statements are prepared once, with the
// proposal's key bound once for all their runs: a price sheet saves every item.
// A save writes only over what its document read: the item's row must still hold the typed values
// the document has for it (another program or window may have saved it since), and the proposal's
// rows must still be the ones it read (an import or a restore may have replaced them). One
// conditional statement checks and writes, so that nothing can come in between.
class GravacaoItem {
public:
    enum class Resultado {
        Gravado,
        ItemAlterado,        // the row no longer holds what was read: nothing written
        PropostaSubstituida, // the proposal was replaced or removed: nothing written
    };

    // `carga`: the identity of the proposal's rows when the document read them (CargaProposta.h).
    GravacaoItem(const QSqlDatabase& db, const ChaveProposta& chave, const QString& carga);

    // Writes the typed values over `lido` (the item as read, found by its SEQ, product and
    // sub-item) with `dataPreco` as its price date (empty: it has no price), and marks the proposal
    // as not exported, in one unit of work: the caller's when one is open.
    Resultado grava(const ItemArmazenado& lido, const EdicaoItem& valores, const QString& dataPreco);
    // The item's row alone, for many saves in one unit of work that marks the proposal once for all
    // of them with desmarcaExportada.
    Resultado gravaItem(const ItemArmazenado& lido, const EdicaoItem& valores, const QString& dataPreco);
    // Marks the proposal as not exported, with `dataPreco` as its latest price date when it is later
    // than the one kept.
    void desmarcaExportada(const QString& dataPreco);

    // The typed values and the price date of `item` as stored now; nullopt when its row is gone.
    struct Armazenado {
        EdicaoItem valores;
        QString dataPreco;
    };
    std::optional<Armazenado> le(const ItemArmazenado& item);

private:
    QSqlDatabase db_;
    ChaveProposta chave_;
    QString carga_;
    ComandoSql atualizaItem_;
    ComandoSql desmarcaExportada_;
    ComandoSql leItem_;
    // The parameters of atualizaItem_, looked up once.
    int preco_, desconto_, marca_, ggrem_, seq_, produto_, subItem_, dataPreco_;
    int precoLido_, descontoLido_, marcaLida_, ggremLido_;
};
