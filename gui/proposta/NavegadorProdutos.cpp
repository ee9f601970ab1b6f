/*
 * Builds the items grid's navigator: eight flat tool buttons in Botao order, with fixed tips and
 * item status texts. atualiza sets their enabled state and pictures from the cursor row, the row
 * count and whether an item is pending. The constructor connects no clicks; the buttons only take
 * their layout, texts and first pictures here.
 */
#include "gui/proposta/NavegadorProdutos.h"

#include "gui/ImagensNavegador.h"
#include "gui/TfrmModelo.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

// The window navigator's button of each items navigator button, for its picture.
constexpr TfrmModelo::Botao kImagem[NavegadorProdutos::kBotoes] = {
    TfrmModelo::First, TfrmModelo::Prior,  TfrmModelo::Next,         TfrmModelo::Last,
    TfrmModelo::Post,  TfrmModelo::Cancel, TfrmModelo::SearchDialog, TfrmModelo::FilterDialog};

} // namespace

NavegadorProdutos::NavegadorProdutos(QWidget* parent) : QWidget(parent), imagens_(FuncoesIcons()) {
    const QStringList dicas = {"Primeiro registro", "Anterior", "Próximo", "Último", "Gravar",
                               "Cancelar",          "Procurar", "Filtrar"};
    // Indexed by button in Botao order, like dicas and kImagem.
    const QStringList status = {"Vai para o primeiro item.",
                                "Vai para o item anterior.",
                                "Vai para o próximo item.",
                                "Vai para o último item.",
                                "Grava o item digitado.",
                                "Desfaz o que foi digitado no item.",
                                "Procura um item pelo número ou pelo texto do produto (Ctrl+F).",
                                "Mostra só os itens cujo produto contém um texto."};
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int b = 0; b < kBotoes; ++b) {
        auto* botao = new QToolButton(this);
        botao->setAutoRaise(true);
        botao->setToolTip(dicas[b]);
        botao->setStatusTip(status[b]);
        // NoFocus keeps a click from taking the focus away from the grid.
        botao->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(botao);
        botoes_ << botao;
    }
    // Held down, Prior and Next repeat after 500 ms, then every 100 ms.
    for (QToolButton* repete : {botoes_[Prior], botoes_[Next]}) {
        repete->setAutoRepeat(true);
        repete->setAutoRepeatDelay(500);
        repete->setAutoRepeatInterval(100);
    }
    layout->addStretch();
    // With no row and nothing pending, only Filter is enabled; this also sets every first picture.
    atualiza(-1, 0, false);
}

void NavegadorProdutos::atualiza(int linha, int linhas, bool pendente) {
    // Example: row 0 of 5 enables only Next and Last, and a single row none of the four moves.
    const bool temLinha = linha >= 0 && linha < linhas;
    botoes_[First]->setEnabled(temLinha && linha > 0);
    botoes_[Prior]->setEnabled(temLinha && linha > 0);
    botoes_[Next]->setEnabled(temLinha && linha < linhas - 1);
    botoes_[Last]->setEnabled(temLinha && linha < linhas - 1);
    botoes_[Post]->setEnabled(pendente);
    botoes_[Cancel]->setEnabled(pendente);
    botoes_[SearchDialog]->setEnabled(linhas > 0 || pendente);
    // The filter is also how a filtered list is shown whole again.
    botoes_[FilterDialog]->setEnabled(true);
    // imagens_ holds each disabled picture at the window button's index and its enabled picture n
    // places further on.
    const int n = TfrmModelo::kBotoesNavMain;
    for (int b = 0; b < kBotoes; ++b)
        botoes_[b]->setIcon(imagens_[botoes_[b]->isEnabled() ? kImagem[b] + n : kImagem[b]]);
}
