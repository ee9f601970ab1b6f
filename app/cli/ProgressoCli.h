#pragma once

#include "services/ProgressoImportacao.h"

#include <QTextStream>

// The steps of an import as lines of the output, each written out at once so that a caller
// reading the output follows the import as it runs.
ProgressoImportacao::Observador ObservadorProgressoCli(QTextStream& out);
