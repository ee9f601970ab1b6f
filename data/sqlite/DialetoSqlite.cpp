#include "data/sqlite/DialetoSqlite.h"

QString IgualSemCaixa(const QString& coluna, const QString& parametro) {
    return coluna + QStringLiteral(" = ") + parametro + QStringLiteral(" COLLATE NOCASE");
}

QString IgnoraNoConflito() {
    return QStringLiteral("ON CONFLICT DO NOTHING");
}
