#pragma once

#include "data/ComandoSql.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The brand catalogue (COMMARCA) and the one rule every part of the program looks a brand up by:
// two names are one brand when they are equal ignoring letter case (as a proposal's key is
// matched), so a brand the catalogue holds in any letters is never added again. A brand keeps the
// letters it was first written with: upper case from the register, the file's from the imports.
// The statements are prepared on first use and kept, for the imports' loops over their brands.
class CatalogoMarcas {
public:
    explicit CatalogoMarcas(const QSqlDatabase& db);

    // The catalogue's spelling of `marca`: these very letters when it holds them, else the brand as
    // it holds it in other letters; nullopt when it holds neither, as for an empty name.
    std::optional<QString> cadastrada(const QString& marca);
    // Adds `marca` unless the catalogue holds it already or it is empty; true when it was added.
    bool acrescenta(const QString& marca);

private:
    QSqlDatabase db_;
    std::optional<ComandoSql> procura_;
    std::optional<ComandoSql> insere_;
};

// Every brand of the catalogue, in the order of their names.
QStringList ListaMarcas(const QSqlDatabase& db);

// Whether a proposal's brand rows (PRODUTO_MARCA) name exactly `marca`.
bool MarcaEmUso(const QSqlDatabase& db, const QString& marca);

// Takes the brand spelled exactly `marca` out of the catalogue.
void ExcluiMarca(const QSqlDatabase& db, const QString& marca);
