/*
 * A band is a horizontal strip of report elements with optional top and bottom borders, a
 * before-print hook and a chain of child bands. Elements are created through adiciona, which gives
 * them the band's current default font and owns them through unique_ptr, so the references it
 * returns stay valid as more elements are added. Setters return the band or the element, so that
 * calls can be chained.
 */
#include "reports/motor/Banda.h"

#include <stdexcept>

Banda::Banda(QString nome, double altura, const QFont& fontePadrao)
    : nome_(std::move(nome)), altura_(altura), fontePadrao_(fontePadrao) {}

Elemento& Banda::adiciona(Elemento::Tipo tipo, const QRectF& retangulo) {
    // Each element copies the default font when it is added, so defineFontePadrao affects only
    // elements added after it.
    elementos_.push_back(std::make_unique<Elemento>(tipo, retangulo, fontePadrao_));
    return *elementos_.back();
}

Elemento& Banda::texto(const QRectF& retangulo, const QString& texto) {
    Elemento& elemento = adiciona(Elemento::Tipo::Texto, retangulo);
    elemento.defineTexto(texto);
    return elemento;
}

Elemento& Banda::campo(const QRectF& retangulo, std::function<QString()> valor) {
    Elemento& elemento = adiciona(Elemento::Tipo::Texto, retangulo);
    elemento.defineCampo(std::move(valor));
    return elemento;
}

Elemento& Banda::memo(const QRectF& retangulo, std::function<QString()> valor) {
    return campo(retangulo, std::move(valor)).cresce();
}

Elemento& Banda::rotulo(const QRectF& retangulo, const QString& nome) {
    // A named element with no text, filled later through elemento(nome) or through a kept
    // reference.
    return adiciona(Elemento::Tipo::Texto, retangulo).chamado(nome);
}

Elemento& Banda::linhaHorizontal(double x, double y, double largura, double espessuraPontos) {
    return adiciona(Elemento::Tipo::LinhaHorizontal, QRectF(x, y, largura, 0)).espessura(espessuraPontos);
}

Elemento& Banda::linhaVertical(double x, double y, double altura, double espessuraPontos) {
    return adiciona(Elemento::Tipo::LinhaVertical, QRectF(x, y, 0, altura)).espessura(espessuraPontos);
}

Elemento& Banda::numeroPagina(const QRectF& retangulo, const QString& prefixo) {
    Elemento& elemento = adiciona(Elemento::Tipo::NumeroPagina, retangulo);
    elemento.defineTexto(prefixo);
    return elemento;
}

Elemento& Banda::totalPaginas(const QRectF& retangulo, const QString& prefixo) {
    Elemento& elemento = adiciona(Elemento::Tipo::TotalPaginas, retangulo);
    elemento.defineTexto(prefixo);
    return elemento;
}

Banda& Banda::bordaSuperior(double espessuraPontos) {
    bordaSuperior_ = espessuraPontos;
    return *this;
}

Banda& Banda::bordaInferior(double espessuraPontos) {
    bordaInferior_ = espessuraPontos;
    return *this;
}

Banda& Banda::adicionaFilha(const QString& nome, double altura) {
    // On a band that already has a child, the new band goes to the end of the chain: two calls
    // give header, then first child, then second child.
    if (filha_)
        return filha_->adicionaFilha(nome, altura);
    filha_ = std::make_unique<Banda>(nome, altura, fontePadrao_);
    return *filha_;
}

Banda& Banda::defineNovaPagina(bool novaPagina) {
    novaPagina_ = novaPagina;
    return *this;
}

Banda& Banda::defineHabilitada(bool habilitada) {
    habilitada_ = habilitada;
    return *this;
}

Banda& Banda::antesImprimir(AntesImprimir callback) {
    antesImprimir_ = std::move(callback);
    return *this;
}

Banda& Banda::defineFontePadrao(const QFont& fonte) {
    fontePadrao_ = fonte;
    return *this;
}

Elemento& Banda::elemento(const QString& nome) {
    // The first element with that name wins. A missing name throws invalid_argument, naming both
    // the band and the element.
    for (const auto& elemento : elementos_) {
        if (elemento->nome() == nome)
            return *elemento;
    }
    throw std::invalid_argument("Banda " + nome_.toStdString() + ": elemento desconhecido " +
                                nome.toStdString());
}

bool Banda::executaAntesImprimir() {
    // Returns true when no hook is set; otherwise it returns whatever the hook returns.
    return !antesImprimir_ || antesImprimir_(*this);
}

Banda& Banda::criadaSeFaltar(std::unique_ptr<Banda>& banda, const QString& nome, double altura,
                             const QFont& fontePadrao) {
    // Creates the band only when the slot is empty. An existing band is returned unchanged, and
    // the name, height and font given here are ignored.
    if (!banda)
        banda = std::make_unique<Banda>(nome, altura, fontePadrao);
    return *banda;
}
