#pragma once

#include <QString>
#include <optional>

// A column of the proposal screen's grids: its title, its display width in characters and, for a
// number, the pattern it is shown with.
struct DefinicaoColuna {
    const char* titulo;
    int largura;
    const char* formato; // empty: text

    QString textoTitulo() const { return QString::fromUtf8(titulo); }
    bool numerica() const { return *formato != '\0'; }
    // The value in the column's pattern; nothing for no value.
    QString formata(std::optional<double> valor) const;
};
