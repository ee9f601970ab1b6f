/*
 * Implements the borderless wait window: a coloured frame around a white face that holds a turning
 * wheel and a bold, centred, wrapping message. Three free functions show, update and close one
 * such window through a QPointer the caller keeps. The wheel's timer runs only between showEvent
 * and closeEvent. The window deletes itself on close, which nulls the QPointer; that is how the
 * update and close functions detect a window that is already gone.
 */
#include "gui/TfrmProgressWait.h"

#include "gui/CentraJanela.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

const QString kAguarde = QStringLiteral("Aguarde...");
const QColor kMoldura(40, 90, 170);

} // namespace

// The turning wheel on the left of the window.
class TfrmProgressWait::Animacao : public QWidget {
public:
    explicit Animacao(QWidget* pai) : QWidget(pai), relogio_(new QTimer(this)) {
        setFixedSize(64, 64);
        relogio_->setInterval(100);
        connect(relogio_, &QTimer::timeout, this, [this] {
            // Moves the bright spoke on once per 100 ms tick, so a full turn of 12 steps takes 1.2
            // s.
            passo_ = (passo_ + 1) % kRaios;
            update();
        });
    }
    void inicia() { relogio_->start(); }
    void para() { relogio_->stop(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        for (int i = 0; i < kRaios; ++i) {
            QColor cor = kMoldura;
            // The alpha drops by 16 (200/12 in integers) for each spoke after the bright one: the
            // spoke at passo_ gets 255, the next 239, and the last 255−11·16 = 79.
            cor.setAlpha(255 - ((i - passo_ + kRaios) % kRaios) * (200 / kRaios));
            p.setPen(QPen(cor, 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(0, 12, 0, 24);
            p.rotate(360.0 / kRaios);
        }
    }

private:
    static constexpr int kRaios = 12;
    QTimer* relogio_;
    int passo_ = 0;
};

TfrmProgressWait::TfrmProgressWait(QWidget* chamador)
    : QWidget(chamador ? chamador->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      lblAguarde_(new QLabel(kAguarde)), animacao_(new Animacao(this)) {
    // Deleted on close, which nulls every QPointer that holds it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, kMoldura);
    setPalette(cores);

    // Thin coloured frame around a white face.
    auto* face = new QWidget(this);
    face->setAutoFillBackground(true);
    QPalette branco = face->palette();
    branco.setColor(QPalette::Window, Qt::white);
    face->setPalette(branco);

    QFont fonte(QStringLiteral("Verdana"), 10, QFont::Bold);
    lblAguarde_->setFont(fonte);
    lblAguarde_->setAlignment(Qt::AlignCenter);
    lblAguarde_->setWordWrap(true);

    auto* conteudo = new QHBoxLayout(face);
    conteudo->addWidget(animacao_);
    conteudo->addWidget(lblAguarde_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(face);
    resize(553, 117);
    CentraJanela(this, chamador);
}

void TfrmProgressWait::showEvent(QShowEvent* evento) {
    animacao_->inicia();
    // Restores and activates the program's window first, so the wait window appears over it and
    // not over a minimized program.
    QWidget* programa = parentWidget();
    if (programa && programa->isMinimized())
        programa->showNormal();
    if (programa)
        programa->activateWindow();
    raise();
    activateWindow();
    setFocus();
    QWidget::showEvent(evento);
}

void TfrmProgressWait::closeEvent(QCloseEvent* evento) {
    animacao_->para();
    if (QWidget* programa = parentWidget())
        programa->activateWindow();
    QWidget::closeEvent(evento);
}

void MostraAguarde(QPointer<TfrmProgressWait>& referencia, QWidget* chamador, const QString& texto) {
    // A window still open is closed, and so deleted, before the new one takes its place in the
    // reference.
    if (referencia)
        referencia->close();
    referencia = new TfrmProgressWait(chamador);
    referencia->lblAguarde()->setText(texto);
    referencia->show();
    // The caller goes on working without returning to the event loop: paint now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    referencia->repaint();
}

void AtualizaAguarde(QPointer<TfrmProgressWait>& referencia, const QString& texto) {
    // Does nothing once the window has been closed or deleted.
    if (!referencia || !referencia->isVisible())
        return;
    referencia->lblAguarde()->setText(texto + QStringLiteral("\r\n") + kAguarde);
    referencia->lblAguarde()->repaint();
}

void FechaAguarde(QPointer<TfrmProgressWait>& referencia) {
    if (!referencia || !referencia->isVisible())
        return;
    referencia->close();
    referencia = nullptr;
}
