#pragma once

#include <QLabel>

// A label that reads as a link (bold, underlined, hand cursor) and reports clicks; its text is
// shown exactly, blanks included.
class RotuloLink : public QLabel {
    Q_OBJECT
public:
    explicit RotuloLink(const QString& texto, QWidget* parent = nullptr);

signals:
    void clicado();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
};
