#include "gui/JanelaAjuda.h"

#include "core/Versao.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QUrl documentoAjuda;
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
}

void JanelaAjuda::defineDocumento(const QUrl& documento) {
    documentoAjuda = documento;
}

void JanelaAjuda::mostraConteudo() {
    mostra(documentoAjuda);
}

void JanelaAjuda::mostraTopico(int contexto) {
    QUrl topico = documentoAjuda;
    topico.setFragment(QStringLiteral("ctx%1").arg(contexto));
    mostra(topico);
}

JanelaAjuda* JanelaAjuda::aberta() {
    return janelaAberta;
}

QUrl JanelaAjuda::endereco() const {
    return navegador_->source();
}

void JanelaAjuda::mostra(const QUrl& endereco) {
    if (!janelaAberta)
        janelaAberta = new JanelaAjuda;
    QTextBrowser* navegador = janelaAberta->navegador_;
    navegador->setSource(endereco);
    // The same document asked again without a topic: back to its beginning, the contents.
    if (!endereco.hasFragment())
        navegador->verticalScrollBar()->setValue(0);
    janelaAberta->show();
    janelaAberta->raise();
    janelaAberta->activateWindow();
}
