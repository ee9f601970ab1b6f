/*
 * Gives the paper size in millimetres, swapped for landscape.
 */
#include "reports/motor/DocumentoRelatorio.h"

QSizeF DocumentoRelatorio::tamanhoMm() const {
    const QSizeF retrato = tamanho.size(QPageSize::Millimeter);
    return orientacao == QPageLayout::Portrait ? retrato : retrato.transposed();
}
