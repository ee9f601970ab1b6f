#pragma once

#include "gui/AcaoProtegida.h"
#include "gui/PrompterGui.h"

#include <QApplication>
#include <functional>

// The desktop program's application object and its wiring point: it owns the program's boxes,
// which the start-up hands to the main window and the main window to every screen. Screens catch
// their own errors (AcaoProtegida.h); one that an event handler lets through all the same ends
// that handler and is shown in the general error box, and the program goes on.
class Aplicacao : public QApplication {
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv);

    // The program's boxes; tests put a scripted one in place (nullptr puts the real boxes back).
    static Prompter& prompter();
    static void definePrompter(Prompter* prompter);

    // ExecutaProtegido with the program's boxes.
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
