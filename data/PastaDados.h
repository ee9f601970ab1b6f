#pragma once

#include "core/FieldCipher.h"

#include <QString>

// The data folder: `escolhida` (--data-dir) when given, else $OFERTIX_DATA_DIR, else Data/ beside
// the executable when that can be written, else Data/ under the user's application-data folder.
// The folder is not created here.
QString PastaDados(const QString& escolhida = {});

// The settings file of a data folder (ofertix.ini).
QString ArquivoConfiguracao(const QString& pastaDados);

// The field cipher with the key configured in the data folder's settings file (the built-in key
// when none is set). Both programs find the key this way, from the data folder they resolved
// with PastaDados at start-up.
FieldCipher CifraConfigurada(const QString& pastaDados);
