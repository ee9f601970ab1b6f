#include "gui/proposta/BarraTitulo.h"

const QColor BarraTitulo::kCor = QColor(0, 128, 192);

BarraTitulo::BarraTitulo(const QString& titulo, QWidget* parent) : QLabel(titulo, parent) {
    // Only the weight and the colours: the family and size come from the window.
    setStyleSheet(
        QStringLiteral("QLabel { color: white; background-color: %1; font-weight: bold; }").arg(kCor.name()));
    setContentsMargins(4, 2, 4, 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}
