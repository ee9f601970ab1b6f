#pragma once

#include "data/ChaveProposta.h"

#include <QObject>
#include <QSqlDatabase>

// The one place where whatever changes a stored proposal says so, wherever it runs (a screen, a
// price sheet, an import window), so that a view of all proposals reads again only the one that
// changed instead of the whole list. The operations tell it after their writes are committed.
class AvisoPropostas : public QObject {
    Q_OBJECT
public:
    static AvisoPropostas& instancia();

    // A price, a brand or a readjustment line of the proposal was saved.
    void avisa(const ChaveProposta& chave);
    // The proposal was imported, restored, exported or readjusted: its last change is now.
    void registra(const QSqlDatabase& db, const ChaveProposta& chave);

signals:
    void propostaMudou(const ChaveProposta& chave);

private:
    AvisoPropostas() = default;
};
