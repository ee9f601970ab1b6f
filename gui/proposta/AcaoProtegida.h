#pragma once

#include <functional>

class Prompter;

// Runs `acao`; an error it throws is shown through `prompter` in the general error box (Erro
// and std::exception), except the silent stop OperacaoAbortada, so that nothing thrown by a
// screen's handler travels on through Qt's event delivery. True when `acao` ended normally.
bool ExecutaProtegida(Prompter& prompter, const std::function<void()>& acao);

// A slot that runs `acao` that way: connect(botao, &QPushButton::clicked, this,
// AcaoProtegida(prompter_, [this] {...})).
template <class Acao> auto AcaoProtegida(Prompter& prompter, Acao acao) {
    return [&prompter, acao] { ExecutaProtegida(prompter, acao); };
}
