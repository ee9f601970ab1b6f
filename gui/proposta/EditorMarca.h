#pragma once

#include <QComboBox>
#include <optional>

class QCompleter;

// The brand cell's editor: a drop-down of the registered brands, in upper case. As the user types,
// the first brand (in list order) that starts with the text completes it inline, and the list of
// every such brand drops down. The brand kept is always one of the list; clearing the box leaves
// the item without a brand.
class EditorMarca : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kLarguraMarca = 40; // COMMARCA.MAR_A_DES

    EditorMarca(const QStringList& marcas, QWidget* parent = nullptr);

    void defineMarca(const QString& marca);
    // The registered brand the text names: the brand typed whole, or else the first brand in
    // list order that starts with it; empty for an empty text, nullopt when no registered brand
    // matches it (LKcmbMarcaNotInList).
    std::optional<QString> marca() const;
    // What is in the box, without the blanks around it.
    QString texto() const;
    // The list of matching brands that drops down as the user types.
    QCompleter* sugestoes() const { return sugestoes_; }

signals:
    // Enter (or a click) chose the brand while the list of matches was showing.
    void confirmada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // What was typed: the list of the brands it starts, the first of them completing it inline.
    void completa(const QString& digitado);

    QStringList marcas_;
    QString digitado_;
    QCompleter* sugestoes_;
};
