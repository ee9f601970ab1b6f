#include "data/sqlite/DialetoSqlite.h"

QString IgualSemCaixa(const QString& coluna, const QString& parametro) {
    return coluna + QStringLiteral(" = ") + parametro + QStringLiteral(" COLLATE NOCASE");
}

QString InsereIgnorandoRepetidos() {
    return QStringLiteral("INSERT OR IGNORE INTO");
}

QString AparaNasPontas(const QString& expressao, const QString& parametro) {
    return QStringLiteral("TRIM(") + expressao + QStringLiteral(", ") + parametro + u')';
}
