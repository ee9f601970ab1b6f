/*
 * Splits a text into accent-free, case-folded words. NFD decomposition turns accents into
 * non-spacing marks, which are then dropped.
 */
#include "data/historico/BuscaTextos.h"

QStringList PalavrasDoTexto(const QString& texto) {
    QString dobrado = texto.normalized(QString::NormalizationForm_D);
    dobrado.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    dobrado = dobrado.toCaseFolded();
    QStringList lista;
    QString atual;
    // The added space closes the last word, so a text ending in a letter still yields that word.
    for (const QChar c : dobrado + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            atual += c;
        } else if (!atual.isEmpty()) {
            lista << atual;
            atual.clear();
        }
    }
    return lista;
}
