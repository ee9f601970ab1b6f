#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

class QToolButton;

// The items navigator: first, prior, next, last, save, cancel, search and filter, with the same
// pictures as the window's own navigator (enabled and disabled).
class NavegadorProdutos : public QWidget {
    Q_OBJECT
public:
    enum Botao { First, Prior, Next, Last, Post, Cancel, SearchDialog, FilterDialog, kBotoes };

    explicit NavegadorProdutos(QWidget* parent = nullptr);

    QToolButton* botao(Botao b) const { return botoes_[b]; }
    // dtsProdutosDataChange: the buttons that apply to the cursor at `linha` of `linhas` rows,
    // with or without an item being typed, each with its enabled or disabled picture.
    void atualiza(int linha, int linhas, bool pendente);

private:
    QList<QToolButton*> botoes_;
    QList<QPixmap> imagens_;
};
