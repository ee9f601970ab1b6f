/*
 * Holds an import's step label and bar position and reports each change to the optional observer;
 * every public call ends in one avisa.
 */
#include "services/ProgressoImportacao.h"

#include <utility>

ProgressoImportacao::ProgressoImportacao(Observador observador) : observador_(std::move(observador)) {}

void ProgressoImportacao::mostraPasso(const QString& texto, int total) {
    acao_ = texto;
    posicao_ = 0;
    maximo_ = total;
    avisa();
}

void ProgressoImportacao::avanca() {
    // At the range's end, extra calls neither move the bar nor notify.
    if (posicao_ >= maximo_)
        return;
    ++posicao_;
    avisa();
}

void ProgressoImportacao::zeraBarra() {
    posicao_ = 0;
    avisa();
}

void ProgressoImportacao::limpa() {
    acao_.clear();
    posicao_ = 0;
    maximo_ = 0;
    avisa();
}

void ProgressoImportacao::avisa() {
    if (observador_)
        observador_(acao_, posicao_, maximo_);
}
