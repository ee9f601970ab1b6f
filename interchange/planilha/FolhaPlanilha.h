#pragma once

#include <QString>
#include <optional>
#include <vector>

// A cell as a spreadsheet holds it: empty, a text or a number. A formula is its last calculated
// value; one saved without it (by a program that does not calculate) is marked so.
struct CelulaPlanilha {
    QString texto;
    std::optional<double> numero;
    bool formulaSemValor = false;

    static CelulaPlanilha deTexto(const QString& t) { return {t, std::nullopt, false}; }
    static CelulaPlanilha deNumero(double n) { return {QString(), n, false}; }
    bool vazia() const { return !numero && !formulaSemValor && texto.trimmed().isEmpty(); }
};

// One row of a sheet, with the number a spreadsheet program or a text editor shows for it.
struct LinhaPlanilha {
    int linha = 0; // from 1
    std::vector<CelulaPlanilha> celulas;
};

// One sheet: its name and its rows that hold something, in order.
struct FolhaPlanilha {
    QString nome;
    std::vector<LinhaPlanilha> linhas;
};
