#pragma once

#include <QString>

// The data folder: `escolhida` (--data-dir) when given, else $OFERTIX_DATA_DIR, else Data/ beside
// the executable when that can be written, else Data/ under the user's application-data folder.
// The folder is not created here.
QString PastaDados(const QString& escolhida = {});

// The settings file of a data folder.
QString ArquivoConfiguracao(const QString& pastaDados);
