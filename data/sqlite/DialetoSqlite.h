#pragma once

#include <QString>

// The pieces of statement text that are SQLite's own. Statements elsewhere in data/ ask for them
// here instead of spelling them out, so that a second engine is a second file like this one.

// "COLUNA = :PARAMETRO" compared without regard to letter case, the way the unique indexes of the
// tables compare their text columns (and so able to use those indexes).
QString IgualSemCaixa(const QString& coluna, const QString& parametro);

// The tail of an INSERT whose rows are left out when one is already under their key: "ON CONFLICT
// DO NOTHING".
QString IgnoraNoConflito();
