#pragma once

#include "gui/PrompterGui.h"

#include <QApplication>
#include <functional>

// The desktop program's application object. Every error that an event handler does not catch
// itself ends that handler and is shown in the general error box; the program goes on.
class Aplicacao : public QApplication {
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv);

    // The boxes of the general error handling; tests put a scripted one in place (nullptr puts
    // the real boxes back).
    static Prompter& prompter();
    static void definePrompter(Prompter* prompter);

    // Runs `acao`; an error it throws is shown in the general error box (Erro and
    // std::exception), except the silent stop OperacaoAbortada. True when `acao` ended normally.
    static bool executaProtegido(const std::function<void()>& acao);

    // The data folder the program resolved at start-up (PastaDados), where its settings live.
    static QString pastaDados();
    static void definePastaDados(const QString& pasta);

    bool notify(QObject* receptor, QEvent* evento) override;

private:
    void carregaTraducoes();

    PrompterGui prompterGui_;
};

// A slot that runs `acao` guarded: connect(botao, &QPushButton::clicked, this, Protegido([this] {...})).
template <class Acao> auto Protegido(Acao acao) {
    return [acao]() { Aplicacao::executaProtegido(acao); };
}
