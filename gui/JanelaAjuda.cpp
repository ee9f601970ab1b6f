/*
 * Keeps one help window for the whole program. The static entry points build an address into the
 * compiled help resource, with the topic's anchor as its fragment, and pass it to mostra. mostra
 * creates the window on first use and then points its text browser at the address. janelaAberta
 * remembers the window and is cleared when the window is deleted on close. endereco and texto
 * report what the browser currently shows.
 */
#include "gui/JanelaAjuda.h"

#include "core/Versao.h"
#include "data/Ajuda.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The "qrc" scheme joined to the resource path, the base that every topic's fragment is set on.
const QUrl documentoAjuda(QStringLiteral("qrc") + kRecursoAjuda);
// Becomes null once the window is closed, because of WA_DeleteOnClose; the next mostra then builds
// a fresh window.
QPointer<JanelaAjuda> janelaAberta;

} // namespace

JanelaAjuda::JanelaAjuda() : QWidget(nullptr, Qt::Window), navegador_(new QTextBrowser(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window does not keep the program running after the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(kTituloPrograma + QStringLiteral(" - Ajuda"));
    navegador_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navegador_);
    resize(720, 560);
    // Escape closes only this window, not whatever else has the focus.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
}

void JanelaAjuda::mostraConteudo() {
    mostraTopico(kAjudaConteudo);
}

void JanelaAjuda::mostraTopico(int contexto) {
    QUrl topico = documentoAjuda;
    topico.setFragment(AncoraAjuda(contexto));
    mostra(topico);
}

JanelaAjuda* JanelaAjuda::aberta() {
    return janelaAberta;
}

QUrl JanelaAjuda::endereco() const {
    return navegador_->source();
}

QString JanelaAjuda::texto() const {
    return navegador_->toPlainText();
}

void JanelaAjuda::mostra(const QUrl& endereco) {
    if (!janelaAberta) {
        janelaAberta = new JanelaAjuda;
        // Over the middle of the program's main window, not over whatever had the focus.
        QWidget* principal = nullptr;
        // The last visible QMainWindow in the list wins. With none, the window is left where the
        // window system places it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->isVisible())
                principal = w;
        if (principal) {
            // The size set by resize in the constructor is already in frameGeometry, so centring
            // uses the real width and height.
            QRect area = janelaAberta->frameGeometry();
            area.moveCenter(principal->frameGeometry().center());
            janelaAberta->move(area.topLeft());
        }
    }
    QTextBrowser* navegador = janelaAberta->navegador_;
    // Loads the page, then shows, raises and activates the window, so an already open window comes
    // forward at the new topic.
    navegador->setSource(endereco);
    janelaAberta->show();
    janelaAberta->raise();
    janelaAberta->activateWindow();
}
