#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The program's help window: the help document shown at its contents or at a screen's topic.
// One window serves the whole program; it stays open beside the main window.
class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    // The help page compiled into the program (kRecursoAjuda); each help context is one of its
    // anchors (AncoraAjuda). The contents are the topic of context 100.
    static void mostraConteudo();
    static void mostraTopico(int contexto);
    // The open help window, if any.
    static JanelaAjuda* aberta();

    QUrl endereco() const;
    QString texto() const;

private:
    JanelaAjuda();
    static void mostra(const QUrl& endereco);

    QTextBrowser* navegador_;
};
