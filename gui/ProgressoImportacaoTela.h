#pragma once

#include "services/ProgressoImportacao.h"

class QLabel;
class QProgressBar;

// The steps of an import on a window: the step in `rotulo`, the progress in `barra`, both
// repainted at once so they move while the import keeps the event loop busy.
ProgressoImportacao::Observador ObservadorProgressoTela(QLabel* rotulo, QProgressBar* barra);
