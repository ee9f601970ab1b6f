#pragma once

#include "data/ChaveProposta.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The lots of a lot process that are priced only in part: some of their items have a price and
// some do not. A lot without any price is not one of them. NRO_LOTE order; empty for a process
// judged per item. One query whatever the number of lots.
QList<int> LotesParciais(const QSqlDatabase& db, const ChaveProposta& chave);

// The export's warning about them: "Os lotes: 2,5." and a line saying they go out without value.
QString PerguntaLotesParciais(const QList<int>& lotes);
