#pragma once

#include <QObject>
#include <QVariant>

// The main data of a data-entry screen as its navigator bar sees it: a list of records with a
// current one, edited one record at a time, whose changes are kept until written to the database.
// Each screen implements it over its own model and emits `alterado` after every change of its
// data, its position or its state.
class ConjuntoRegistros : public QObject {
    Q_OBJECT
public:
    enum class Estado { Fechado, Navegando, Editando, Inserindo };

    using QObject::QObject;

    virtual void abre() = 0;
    // Closing drops the pending edit and every change not yet written.
    virtual void fecha() = 0;
    virtual Estado estado() const = 0;
    virtual int quantidade() const = 0;
    // The current record, -1 when there is none.
    virtual int posicao() const = 0;
    virtual void vaiPara(int posicao) = 0;
    virtual void insere() = 0;
    virtual void cancela() = 0;
    // Keeps the pending edit or insertion among the changes to write.
    virtual void posta() = 0;
    virtual void apagaAtual() = 0;
    // Writes the kept changes to the database. A refusal throws Erro and keeps the changes
    // pending; a writing abandoned after the user was told why throws OperacaoAbortada.
    virtual void gravaAlteracoes() = 0;
    // A mark of the current record that survives moves, and the way back to it.
    virtual QVariant marcador() const = 0;
    virtual void vaiParaMarcador(const QVariant& marcador) = 0;

signals:
    void alterado();
};
