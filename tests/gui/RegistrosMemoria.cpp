/*
 * In-memory record set used by the GUI tests. abre copies banco into registros. Edits are held
 * apart in edicao_ until posta writes them into registros, and gravaAlteracoes copies registros
 * back into banco. Every state change goes through muda, which emits alterado. Operations are
 * appended to diario when one is set.
 */
#include "RegistrosMemoria.h"

#include <algorithm>

RegistrosMemoria::RegistrosMemoria(QStringList bancoInicial, QObject* parent)
    : ConjuntoRegistros(parent), banco(std::move(bancoInicial)) {}

void RegistrosMemoria::anota(const QString& operacao) {
    if (diario)
        *diario << operacao;
}

void RegistrosMemoria::muda(Estado estado) {
    estado_ = estado;
    emit alterado();
}

void RegistrosMemoria::edita(const QString& valor) {
    edicao_ = valor;
    // An edit made while inserting stays in Inserindo, so the later posta inserts a row instead of
    // overwriting the current one.
    muda(estado_ == Estado::Inserindo ? estado_ : Estado::Editando);
}

void RegistrosMemoria::abre() {
    anota("abre");
    // The hook runs before registros is loaded, so if it throws, the rows and state are left as
    // they were.
    if (aoAbrir)
        aoAbrir();
    registros = banco;
    atual_ = registros.isEmpty() ? -1 : 0;
    muda(Estado::Navegando);
}

void RegistrosMemoria::fecha() {
    anota("fecha");
    registros.clear();
    edicao_.clear();
    atual_ = -1;
    muda(Estado::Fechado);
}

void RegistrosMemoria::vaiPara(int posicao) {
    // With 3 rows, vaiPara(7) lands on 2 and vaiPara(-1) lands on 0.
    atual_ = std::clamp(posicao, 0, quantidade() - 1);
    emit alterado();
}

void RegistrosMemoria::insere() {
    edicao_.clear();
    muda(Estado::Inserindo);
}

void RegistrosMemoria::cancela() {
    edicao_.clear();
    muda(Estado::Navegando);
}

void RegistrosMemoria::posta() {
    anota("posta");
    if (estado_ == Estado::Inserindo)
        registros.insert(++atual_, edicao_);
    else
        registros[atual_] = edicao_;
    muda(Estado::Navegando);
}

void RegistrosMemoria::apagaAtual() {
    anota("apaga");
    registros.removeAt(atual_);
    // The index is kept unless it was the last row. Removing the only row leaves -1.
    atual_ = std::min(atual_, quantidade() - 1);
    emit alterado();
}

void RegistrosMemoria::gravaAlteracoes() {
    anota("grava");
    // If the hook throws, banco keeps its old contents.
    if (aoGravar)
        aoGravar();
    banco = registros;
}

QVariant RegistrosMemoria::marcador() const {
    return atual_ >= 0 ? QVariant(registros[atual_]) : QVariant();
}

void RegistrosMemoria::vaiParaMarcador(const QVariant& marcador) {
    // The marker is the row's text, so duplicates go to the first match, and a missing text gives
    // -1.
    atual_ = static_cast<int>(registros.indexOf(marcador.toString()));
    emit alterado();
}
