#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QString>

class Prompter;

// The checks before a readjustment answer is written, over every lot with a value to readjust:
// a sum of its lines above the lot's value (both rounded to 4 decimals) blocks the export, and so
// does a line without a unit value; a sum below it asks whether to answer the smaller sum.
// True when the export may go on.
bool ConfereReadequacao(const QSqlDatabase& db, const ChaveProposta& chave, Prompter& prompter);
