/*
 * Builder setters of Elemento: each stores one setting and returns the element so that calls
 * chain.
 */
#include "reports/motor/Elemento.h"

Elemento::Elemento(Tipo tipo, const QRectF& retangulo, const QFont& fonte)
    : tipo_(tipo), retangulo_(retangulo), fonte_(fonte) {}

Elemento& Elemento::alinhado(Alinhamento alinhamento) {
    alinhamento_ = alinhamento;
    return *this;
}

Elemento& Elemento::comFonte(const QFont& fonte) {
    fonte_ = fonte;
    // Clears the cached font index, so the layout looks up the new font instead of reusing the old
    // font's entry.
    indiceFonte = -1;
    return *this;
}

Elemento& Elemento::cresce(bool cresce) {
    cresce_ = cresce;
    return *this;
}

Elemento& Elemento::semQuebraDeLinha() {
    quebraLinhas_ = false;
    return *this;
}

Elemento& Elemento::chamado(const QString& nome) {
    nome_ = nome;
    return *this;
}

Elemento& Elemento::espessura(double pontos) {
    espessura_ = pontos;
    return *this;
}

Elemento& Elemento::preencheNoFim() {
    preenchidoNoFim_ = true;
    return *this;
}
