/*
 * Builds the report font from a size and style flags, with hinting and kerning both switched off.
 */
#include "reports/motor/FonteRelatorio.h"

QFont FonteRelatorio(double pontos, bool negrito, bool italico, bool sublinhado) {
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    fonte.setUnderline(sublinhado);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setKerning(false);
    return fonte;
}
