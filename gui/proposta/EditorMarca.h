#pragma once

#include <QComboBox>

// The brand cell's editor: a drop-down of the registered brands, in upper case, that completes
// and drops its list down as the user types. The brand kept is always one of the list: a text
// that is not in it leaves the item without a brand, and so does clearing the box.
class EditorMarca : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kLarguraMarca = 40; // COMMARCA.MAR_A_DES

    EditorMarca(const QStringList& marcas, QWidget* parent = nullptr);

    void defineMarca(const QString& marca);
    // The registered brand typed or chosen, or empty (LKcmbMarcaNotInList).
    QString marca() const;

signals:
    // Enter chose the brand while the list of matches was showing.
    void confirmada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QStringList marcas_;
};
