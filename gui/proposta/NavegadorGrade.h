#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>

class Prompter;
class QAbstractItemView;
class QToolButton;

// The navigator of a grid of the proposal screen (the items, the readjustment lines): first,
// prior, next, last, save, cancel, search and filter, with the same pictures as the window's own
// navigator (enabled and disabled).
class NavegadorGrade : public QWidget {
    Q_OBJECT
public:
    enum Botao { First, Prior, Next, Last, Post, Cancel, SearchDialog, FilterDialog, kBotoes };

    // What each button does to this grid's rows, for the status bar (one text per button).
    static const QStringList kStatusItens;
    static const QStringList kStatusLinhasReadequacao;

    explicit NavegadorGrade(const QStringList& status, QWidget* parent = nullptr);

    // What the buttons do to a grid: the moves go to a row of it through `vaiParaLinha` (which
    // keeps it in range); each action runs guarded, a refusal shown through `prompter`.
    struct Acoes {
        std::function<void(int linha)> vaiParaLinha;
        std::function<void()> grava;
        std::function<void()> cancela;
        std::function<void()> procura;
        std::function<void()> filtra;
    };
    void liga(const QAbstractItemView* grade, Acoes acoes, Prompter& prompter);

    QToolButton* botao(Botao b) const { return botoes_[b]; }
    // The buttons that apply to the cursor at `linha` of `linhas` rows, with or without a row
    // being typed, each with its enabled or disabled picture.
    void atualiza(int linha, int linhas, bool pendente);

private:
    QList<QToolButton*> botoes_;
    QList<QPixmap> imagens_;
};
