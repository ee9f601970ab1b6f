#include "data/sqlite/DialetoSqlite.h"

QString IgualSemCaixa(const QString& coluna, const QString& parametro) {
    return coluna + QStringLiteral(" = ") + SemCaixa(parametro);
}

QString SemCaixa(const QString& coluna) {
    return coluna + QStringLiteral(" COLLATE NOCASE");
}

QString AtualizaNoConflito(const QString& coluna) {
    return QStringLiteral("ON CONFLICT DO UPDATE SET %1 = excluded.%1").arg(coluna);
}

QString InsereIgnorandoRepetidos() {
    return QStringLiteral("INSERT OR IGNORE INTO");
}

QString AparaNasPontas(const QString& expressao, const QString& parametro) {
    return QStringLiteral("TRIM(") + expressao + QStringLiteral(", ") + parametro + u')';
}
