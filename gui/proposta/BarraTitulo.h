#pragma once

#include <QLabel>

// A title bar over a part of the proposal screen: white bold text on blue (0, 128, 192).
class BarraTitulo : public QLabel {
    Q_OBJECT
public:
    static const QColor kCor;

    explicit BarraTitulo(const QString& titulo, QWidget* parent = nullptr);
};
