/*
 * A bar of one label and three buttons drives the price suggestions of SugestoesProposta. atualiza
 * recomputes the label and the enabled buttons from the pending suggestions and from podeDesfazer.
 * It runs at construction, on each change of the suggestions and on each saved item. Each of the
 * three actions first calls the screen's gravaDigitado and stops when it returns false. The screen
 * supplies the current item through Tela.
 */
#include "gui/proposta/BarraSugestoes.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "gui/AcaoProtegida.h"
#include "gui/NomeiaControles.h"
#include "services/ModeloProposta.h"
#include "services/SugestoesProposta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* botao(const QString& legenda, const QString& dica) {
    auto* b = new QPushButton(legenda);
    b->setToolTip(dica);
    b->setStatusTip(dica);
    // Clicking a button leaves the focus on the control the user was typing in.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

BarraSugestoes::BarraSugestoes(SugestoesProposta& sugestoes, Prompter& prompter, Tela tela, QWidget* parent)
    : QWidget(parent), sugestoes_(sugestoes), prompter_(prompter), tela_(std::move(tela)) {
    lblSugestoes_ = new QLabel;
    btnUsarSugestao_ = botao(QStringLiteral("Usar Sugestão (F7)"),
                             QStringLiteral("Grava no item atual o preço sugerido pela memória de preços."));
    btnAplicarSugestoes_ = botao(QStringLiteral("Aplicar sugestões"),
                                 QStringLiteral("Grava o preço sugerido em todos os itens sem preço, pelas "
                                                "regras da digitação."));
    btnDesfazerSugestoes_ =
        botao(QStringLiteral("Desfazer sugestões"),
              QStringLiteral("Devolve os itens ao que eram antes de aplicar as sugestões."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    // The stretch comes first and pushes the label and the buttons to the right edge.
    layout->addStretch();
    layout->addWidget(lblSugestoes_);
    for (QPushButton* b : {btnUsarSugestao_, btnAplicarSugestoes_, btnDesfazerSugestoes_})
        layout->addWidget(b);
    connect(btnUsarSugestao_, &QPushButton::clicked, this, Protegido(prompter_, [this] { usaSugestao(); }));
    connect(btnAplicarSugestoes_, &QPushButton::clicked, this,
            Protegido(prompter_, [this] { aplicaTodas(); }));
    connect(btnDesfazerSugestoes_, &QPushButton::clicked, this, Protegido(prompter_, [this] { desfaz(); }));
    connect(&sugestoes_, &SugestoesProposta::mudaram, this, [this] { atualiza(); });
    // A saved item can add or remove a pending suggestion, so the bar is recounted.
    connect(&sugestoes_.modelo(), &ModeloProposta::itemGravado, this, [this] { atualiza(); });
    NomeiaControles({{"lblSugestoes", lblSugestoes_},
                     {"btnUsarSugestao", btnUsarSugestao_},
                     {"btnAplicarSugestoes", btnAplicarSugestoes_},
                     {"btnDesfazerSugestoes", btnDesfazerSugestoes_}});
    atualiza();
}

void BarraSugestoes::atualiza() {
    const size_t pendentes = sugestoes_.pendentes().size();
    // Zero, one and many each get their own wording, for example "3 itens sem preço têm sugestão".
    lblSugestoes_->setText(pendentes == 0 ? QStringLiteral("Nenhum item sem preço tem sugestão")
                           : pendentes == 1
                               ? QStringLiteral("1 item sem preço tem sugestão")
                               : QStringLiteral("%1 itens sem preço têm sugestão").arg(pendentes));
    btnUsarSugestao_->setEnabled(pendentes > 0);
    btnAplicarSugestoes_->setEnabled(pendentes > 0);
    // Undo is enabled on its own rule, even when nothing is pending.
    btnDesfazerSugestoes_->setEnabled(sugestoes_.podeDesfazer());
}

bool BarraSugestoes::usaSugestao() {
    if (!tela_.gravaDigitado())
        return false;
    const std::optional<size_t> item = tela_.itemAtual();
    // With no current item, or when the item has no suggestion, only a status notice is given and
    // false comes back.
    if (!item || !sugestoes_.doItem(*item)) {
        emit aviso(QStringLiteral("O item atual não tem sugestão de preço."));
        return false;
    }
    sugestoes_.aplica(*item);
    return true;
}

void BarraSugestoes::aplicaTodas() {
    if (!tela_.gravaDigitado())
        return;
    // The result holds how many were applied and one refusal per item that the typing rules turned
    // down.
    const SugestoesProposta::Aplicacao a = sugestoes_.aplicaTodas(SugestoesProposta::Modo::TomaAsAceitas);
    QStringList linhas{QStringLiteral("Sugestões aplicadas: %1.").arg(a.aplicadas)};
    if (!a.recusadas.empty()) {
        linhas << QStringLiteral("Recusadas pelas regras da digitação: %1.").arg(a.recusadas.size());
        for (const SugestoesProposta::Recusa& r : a.recusadas)
            linhas << QStringLiteral("Item %1: %2")
                          .arg(sugestoes_.modelo().valoresItem(r.item).seqItem, r.mensagem);
    }
    // The summary is shown even when nothing was applied.
    prompter_.info(linhas.join(u'\n'));
}

void BarraSugestoes::desfaz() {
    if (!tela_.gravaDigitado())
        return;
    // The notice follows the undo without checking what it changed.
    sugestoes_.desfaz();
    emit aviso(QStringLiteral("Sugestões desfeitas: os itens voltaram ao que eram."));
}
