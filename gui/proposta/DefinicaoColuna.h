#pragma once

#include <QString>
#include <Qt>
#include <optional>

// The role under which a grid's model gives the text a cell editor starts from (a number without
// thousands grouping, or what was typed and could not be read).
inline constexpr int kTextoEdicaoRole = Qt::UserRole + 1;
// The role under which a grid's model gives, in its product column, the text a filter of the grid
// looks in: the product's description as stored, whatever the cell shows in its place.
inline constexpr int kTextoFiltroRole = Qt::UserRole + 2;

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
