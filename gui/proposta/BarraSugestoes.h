#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class Prompter;
class QLabel;
class QPushButton;
class SugestoesProposta;

// The price memory on the proposal screen, above the items: how many unpriced items have a
// suggestion, a button (and F7, which the screen binds) that takes the current item's suggestion,
// "Aplicar sugestões", which takes them all, and "Desfazer sugestões", which puts back what that
// took. Whatever is typed and not saved is saved first, or nothing is taken.
class BarraSugestoes : public QWidget {
    Q_OBJECT
public:
    struct Tela {
        std::function<std::optional<size_t>()> itemAtual;
        std::function<bool()> gravaDigitado; // false: refused, the message already shown
    };

    BarraSugestoes(SugestoesProposta& sugestoes, Prompter& prompter, Tela tela, QWidget* parent = nullptr);

    // Takes the current item's suggestion; false when it has none or it was refused (the message
    // shown).
    bool usaSugestao();
    void aplicaTodas();
    void desfaz();

signals:
    // A notice for the status bar.
    void aviso(const QString& texto);

private:
    void atualiza();

    SugestoesProposta& sugestoes_;
    Prompter& prompter_;
    Tela tela_;
    QLabel* lblSugestoes_;
    QPushButton* btnUsarSugestao_;
    QPushButton* btnAplicarSugestoes_;
    QPushButton* btnDesfazerSugestoes_;
};
