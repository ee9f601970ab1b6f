#pragma once

#include <QMap>
#include <QWidget>

class QTableView;

// The footer row of a grid: a bold text under any of its columns, kept in line with them as they
// are resized or scrolled.
class RodapeGrade : public QWidget {
    Q_OBJECT
public:
    explicit RodapeGrade(QTableView* grade, QWidget* parent = nullptr);

    // The text under `coluna`, right-aligned; an empty text clears it.
    void defineTexto(int coluna, const QString& texto);
    QString texto(int coluna) const { return textos_.value(coluna); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QTableView* grade_;
    QMap<int, QString> textos_;
};
