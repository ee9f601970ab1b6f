#pragma once

#include <QString>

// The folder the save dialog of the export starts in: the one last used for an export, kept in
// the settings file (key "Exportacao/Pasta"), or the user's documents folder (the home folder when
// there is none) the first time and whenever the remembered folder no longer exists.
QString PastaInicialExportacao(const QString& arquivoIni);

// Remembers the folder of `arquivo` for the next export.
void GuardaPastaExportacao(const QString& arquivoIni, const QString& arquivo);
