#include "data/sqlite/DialetoSqlite.h"

QString IgualSemCaixa(const QString& coluna, const QString& parametro) {
    return coluna + QStringLiteral(" = ") + parametro + QStringLiteral(" COLLATE NOCASE");
}
