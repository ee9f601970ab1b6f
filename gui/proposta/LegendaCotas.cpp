#include "gui/proposta/LegendaCotas.h"

#include <QGridLayout>
#include <QLabel>
#include <QVariantAnimation>

namespace {

// One pixel per millisecond, as a slide the eye can follow.
constexpr int kMsPorPixel = 1;

} // namespace

LegendaCotas::LegendaCotas(QWidget* janela) : QFrame(janela), animacao_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("pnlLegenda"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    const QList<std::pair<QString, QString>> linhas = {
        {"Item Geral: ", "Cota de 0% - Para todos os tipos de empresa."},
        {"Item Exclusivo: ", "Cota de 100% - Exclusivo para ME ou EPP."},
        {"Cota Reservada: ", "Cota de até 25% - Reservado para ME ou EPP."},
        {"Cota Principal: ", "Restante da Cota Reservada - Para todos os tipos de empresa."},
    };
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(6, 3, 6, 3);
    grade->setVerticalSpacing(1);
    for (int l = 0; l < linhas.size(); ++l) {
        auto* titulo = new QLabel(linhas[l].first);
        QFont negrito = titulo->font();
        negrito.setBold(true);
        titulo->setFont(negrito);
        grade->addWidget(titulo, l, 0);
        grade->addWidget(new QLabel(linhas[l].second), l, 1);
    }
    grade->setColumnStretch(1, 1);
    // Its own size, grown only when the fonts of this system need more room for the texts.
    setFixedSize(sizeHint().expandedTo(QSize(kLargura, kAltura)));
    move(0, janela->height());
    connect(animacao_, &QVariantAnimation::valueChanged, this, [this](const QVariant& y) {
        move(x(), y.toInt());
        parentWidget()->update();
    });
    raise();
}

bool LegendaCotas::deslizando() const {
    return animacao_->state() == QAbstractAnimation::Running;
}

void LegendaCotas::alterna(int esquerda, int topoVisivel) {
    move(esquerda, y());
    raise();
    const int borda = parentWidget()->height();
    // At or below the lower edge: up into view; otherwise down out of it.
    mostrada_ = y() >= borda;
    desliza(mostrada_ ? topoVisivel : borda);
}

void LegendaCotas::acompanha(int topoVisivel) {
    animacao_->stop();
    move(x(), mostrada_ ? topoVisivel : parentWidget()->height());
}

void LegendaCotas::desliza(int ate) {
    animacao_->stop();
    animacao_->setStartValue(y());
    animacao_->setEndValue(ate);
    animacao_->setDuration(std::max(1, std::abs(ate - y()) * kMsPorPixel));
    animacao_->start();
}
