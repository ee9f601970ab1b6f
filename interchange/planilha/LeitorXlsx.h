#pragma once

#include "interchange/planilha/FolhaPlanilha.h"

#include <QByteArray>

// A workbook as the price sheet reads it: every sheet's cells, with formulas by their calculated
// values, and the keywords of its document properties.
struct PastaXlsx {
    std::vector<FolhaPlanilha> folhas; // in the workbook's order
    QString palavrasChave;
};

// The shared texts a workbook may hold, and their part's size: ten times what a sheet of 20,000
// items with every product text its own needs.
constexpr int kLimiteTextosXlsx = 200'000;
constexpr qint64 kLimiteParteTextosXlsx = 32LL * 1024 * 1024;

// Reads an XLSX file. A file that is not one, is damaged, would inflate beyond the container's
// limit, holds more shared texts than the limit or links to other files is refused with Erro
// before its sheets are read.
PastaXlsx LeXlsx(const QByteArray& conteudo);
