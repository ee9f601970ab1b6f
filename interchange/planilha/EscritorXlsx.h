#pragma once

#include "interchange/planilha/FolhaPlanilha.h"

#include <QByteArray>
#include <QStringList>

// One column of a written sheet.
struct ColunaXlsx {
    QString titulo = {};
    bool numerica = false; // shown with four decimals, in the reader's own number format
    bool editavel = false; // left unlocked in the protected sheet
    // A formula written in every row, "{linha}" standing for the row's number ("=F{linha}*H{linha}");
    // the row's cell then holds its value, for programs that show it without calculating.
    QString formula = {};
    QStringList lista = {}; // the values offered in a drop-down list on the column
};

// A workbook of one sheet of data under a header row, for a user to fill in a spreadsheet program.
struct PastaParaEscrita {
    QString nomeFolha; // made valid for a sheet name (no []:*?/\, at most 31 characters)
    QString titulo;
    QString palavrasChave;
    std::vector<ColunaXlsx> colunas;
    std::vector<std::vector<CelulaPlanilha>> linhas; // one cell per column
    // A formula condition on the first data row ("=$H2>$G2"): the rows where it holds are
    // highlighted, and follow what the user types.
    QString destaque;
};

// The letter of a column (0 is "A"), for the formulas.
QString LetraColuna(int coluna);

// The XLSX file: the header row frozen, columns sized to their contents, the sheet protected
// without a password so only the editable cells take typing; a drop-down list's values on a hidden
// second sheet. A failure raises Erro.
QByteArray EscreveXlsx(const PastaParaEscrita& pasta);
