#pragma once

#include <QLineEdit>

// A box for a file's path. While it does not have the focus and the path does not fit, it shows
// the path elided in the middle, so that both the folder's start and the file's name stay in
// sight; the tooltip always holds the whole path. Typing edits the real text.
class CaixaCaminho : public QLineEdit {
    Q_OBJECT
public:
    explicit CaixaCaminho(QWidget* parent = nullptr);

    // What the box shows when it does not have the focus.
    QString textoVisivel() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QRect areaTexto() const;
};
