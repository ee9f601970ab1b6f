#pragma once

#include "services/Recusa.h"

#include <QSqlDatabase>
#include <QStringList>
#include <optional>

class Prompter;

// The field a refused brand operation puts the focus on.
enum class CampoMarca { Nenhum, Descricao };
using RecusaMarca = Recusa<CampoMarca>;

// The brand register over the catalogue (CatalogoMarcas): brands are only inserted, always in upper
// case, and deleted.
class CadastroMarca {
public:
    explicit CadastroMarca(QSqlDatabase db);

    // Inserts the brand in upper case; the refusal of an empty, too long or already registered
    // brand (in any letters, by the catalogue's rule), with nothing written.
    std::optional<RecusaMarca> inclui(const QString& descricao);

    // Asks "Deseja realmente excluir?"; on No stops silently (OperacaoAbortada). On Yes deletes the
    // brand, or refuses when a proposal's brand rows use it.
    std::optional<RecusaMarca> exclui(const QString& descricao, Prompter& prompter);

    QStringList lista() const;

    // The most characters a brand may have: the width of its column.
    static int largura();

private:
    QSqlDatabase db_;
};
