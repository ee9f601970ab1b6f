/*
 * Builds the eight-button navigator shared by the proposal screen's grids. It is a row of flat
 * tool buttons with fixed tips and the caller's status texts; liga wires them to a grid's actions,
 * and atualiza refreshes them. The Botao order is the index into botoes_, dicas, the status list
 * and kImagem, so all four must stay in step. Pictures are set only in atualiza, so it has to run
 * whenever the cursor, the row count or the pending state changes.
 */
#include "gui/proposta/NavegadorGrade.h"

#include "gui/AcaoProtegida.h"
#include "gui/ImagensNavegador.h"
#include "gui/TfrmModelo.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// The window navigator's button of each of these buttons, for its picture.
constexpr TfrmModelo::Botao kImagem[NavegadorGrade::kBotoes] = {
    TfrmModelo::First, TfrmModelo::Prior,  TfrmModelo::Next,         TfrmModelo::Last,
    TfrmModelo::Post,  TfrmModelo::Cancel, TfrmModelo::SearchDialog, TfrmModelo::FilterDialog};

} // namespace

// One text per button, in Botao order. The constructor reads status[b] for each of the kBotoes
// buttons, so a list needs at least eight entries.
const QStringList NavegadorGrade::kStatusItens = {
    "Vai para o primeiro item.",
    "Vai para o item anterior.",
    "Vai para o próximo item.",
    "Vai para o último item.",
    "Grava o item digitado.",
    "Desfaz o que foi digitado no item.",
    "Procura um item pelo número ou pelo texto do produto (Ctrl+F).",
    "Mostra só os itens cujo produto contém um texto."};

const QStringList NavegadorGrade::kStatusLinhasReadequacao = {
    "Vai para a primeira linha do lote.",
    "Vai para a linha anterior.",
    "Vai para a próxima linha.",
    "Vai para a última linha do lote.",
    "Grava o valor unitário digitado.",
    "Desfaz o que foi digitado na linha.",
    "Procura uma linha pelo Seq., pelo código ou pelo texto do produto.",
    "Mostra só as linhas cujo produto contém um texto."};

NavegadorGrade::NavegadorGrade(const QStringList& status, QWidget* parent)
    : QWidget(parent), imagens_(FuncoesIcons()) {
    const QStringList dicas = {"Primeiro registro", "Anterior", "Próximo", "Último", "Gravar",
                               "Cancelar",          "Procurar", "Filtrar"};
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
    // With no row and nothing pending, only Filter is enabled; this call also gives every button
    // its first picture.
    atualiza(-1, 0, false);
}

void NavegadorGrade::liga(const QAbstractItemView* grade, Acoes acoes, Prompter& prompter) {
    auto liga = [this, &prompter](Botao b, std::function<void()> acao) {
        // Each click runs its action guarded by Protegido, with refusals shown through prompter.
        connect(botoes_[b], &QToolButton::clicked, this, Protegido(prompter, std::move(acao)));
    };
    const auto vai = acoes.vaiParaLinha;
    const auto linhaAtual = [grade] { return grade->currentIndex().row(); };
    liga(First, [vai] { vai(0); });
    // Prior and Next step from the grid's current row, which is -1 when there is none, so Next
    // then asks for row 0; bounds are left to vaiParaLinha.
    liga(Prior, [vai, linhaAtual] { vai(linhaAtual() - 1); });
    liga(Next, [vai, linhaAtual] { vai(linhaAtual() + 1); });
    // On an empty model this asks for row -1.
    liga(Last, [vai, grade] { vai(grade->model()->rowCount() - 1); });
    liga(Post, std::move(acoes.grava));
    liga(Cancel, std::move(acoes.cancela));
    liga(SearchDialog, std::move(acoes.procura));
    liga(FilterDialog, std::move(acoes.filtra));
}

void NavegadorGrade::atualiza(int linha, int linhas, bool pendente) {
    // Example: row 0 of 5 enables only Next and Last, row 4 of 5 only First and Prior, and a
    // single row none of the four.
    const bool temLinha = linha >= 0 && linha < linhas;
    botoes_[First]->setEnabled(temLinha && linha > 0);
    botoes_[Prior]->setEnabled(temLinha && linha > 0);
    botoes_[Next]->setEnabled(temLinha && linha < linhas - 1);
    botoes_[Last]->setEnabled(temLinha && linha < linhas - 1);
    botoes_[Post]->setEnabled(pendente);
    botoes_[Cancel]->setEnabled(pendente);
    // Search stays usable while a row is pending, even with no rows shown.
    botoes_[SearchDialog]->setEnabled(linhas > 0 || pendente);
    // The filter is also how a filtered list is shown whole again.
    botoes_[FilterDialog]->setEnabled(true);
    // imagens_ holds each disabled picture at the window button's index and its enabled picture n
    // places further on.
    const int n = TfrmModelo::kBotoesNavMain;
    for (int b = 0; b < kBotoes; ++b)
        botoes_[b]->setIcon(imagens_[botoes_[b]->isEnabled() ? kImagem[b] + n : kImagem[b]]);
}
