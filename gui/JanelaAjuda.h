#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The program's help window: the help document shown at its contents or at a screen's topic.
// One window serves the whole program; it stays open beside the main window.
class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    // The help document (a resource such as "qrc:/ajuda/ofertix.html"); topics are its anchors
    // named "ctx" followed by the help context number.
    static void defineDocumento(const QUrl& documento);
    static void mostraConteudo();
    static void mostraTopico(int contexto);
    // The open help window, if any.
    static JanelaAjuda* aberta();

    QUrl endereco() const;

private:
    JanelaAjuda();
    static void mostra(const QUrl& endereco);

    QTextBrowser* navegador_;
};
