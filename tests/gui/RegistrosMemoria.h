#pragma once

#include "gui/ConjuntoRegistros.h"

#include <QStringList>
#include <functional>

// A record set of texts kept in memory: `banco` plays the database, `registros` the rows with
// the changes kept but not yet written. Every operation is logged in `diario` when given.
class RegistrosMemoria : public ConjuntoRegistros {
public:
    explicit RegistrosMemoria(QStringList banco = {}, QObject* parent = nullptr);

    QStringList banco;
    QStringList registros;
    QStringList* diario = nullptr;
    std::function<void()> aoAbrir;  // may throw
    std::function<void()> aoGravar; // may throw

    // Gives the current (or inserted) record a new value, pending until posted.
    void edita(const QString& valor);
    const QString& edicao() const { return edicao_; }

    void abre() override;
    void fecha() override;
    Estado estado() const override { return estado_; }
    int quantidade() const override { return static_cast<int>(registros.size()); }
    int posicao() const override { return atual_; }
    void vaiPara(int posicao) override;
    void insere() override;
    void cancela() override;
    void posta() override;
    void apagaAtual() override;
    void gravaAlteracoes() override;
    QVariant marcador() const override;
    void vaiParaMarcador(const QVariant& marcador) override;

private:
    void anota(const QString& operacao);
    void muda(Estado estado);

    Estado estado_ = Estado::Fechado;
    int atual_ = -1;
    QString edicao_;
};
