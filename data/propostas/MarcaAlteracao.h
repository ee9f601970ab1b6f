#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>

// DATA_ALTERACAO = now: the proposal was imported, restored, exported or readjusted, so that the
// lists that put the latest worked-on proposal first find it there. A saved price moves the
// proposal's DATA_PRECO instead, which those lists read as well.
void MarcaAlteracao(const QSqlDatabase& db, const ChaveProposta& chave);
