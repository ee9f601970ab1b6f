#pragma once

#include <functional>

class Prompter;

// Qt must never see an exception: every slot and event handler whose work can fail runs that work
// through here, with the boxes of the screen it belongs to.
//
// Runs `acao`; an error it throws ends it and is shown on `prompter` in the general error box
// (Erro and std::exception); OperacaoAbortada stops it silently, the user was told why already.
// True when `acao` ended normally.
bool ExecutaProtegido(Prompter& prompter, const std::function<void()>& acao);

// A slot that runs `acao` guarded:
//     connect(botao, &QPushButton::clicked, this, Protegido(prompter(), [this] { gravaClick(); }));
// The prompter outlives the slot: it outlives every screen.
template <class Acao> auto Protegido(Prompter& prompter, Acao acao) {
    return [caixas = &prompter, acao]() { ExecutaProtegido(*caixas, acao); };
}
