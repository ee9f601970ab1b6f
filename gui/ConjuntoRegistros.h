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
    // A mark of the current record that survives moves, and the way back to it.
    virtual QVariant marcador() const = 0;
    virtual void vaiParaMarcador(const QVariant& marcador) = 0;

    // Editing the records. A set that is only browsed (its records come from elsewhere, and the
    // screen hides the buttons that edit) never edits, so by itself none of these does anything.
    virtual void insere() {}
    virtual void cancela() {}
    // Keeps the pending edit or insertion among the changes to write.
    virtual void posta() {}
    virtual void apagaAtual() {}
    // Writes the kept changes to the database. A refusal throws Erro and keeps the changes
    // pending; a writing abandoned after the user was told why throws OperacaoAbortada.
    virtual void gravaAlteracoes() {}

    // Finding records by their text, ignoring case and accents. A set that cannot do it keeps the
    // navigator's search and filter buttons for the screen's own dialogs.
    virtual bool pesquisavel() const { return false; }
    // Moves to the next record after the current one (wrapping round) whose text holds `termo`;
    // false, staying put, when none does.
    virtual bool procura(const QString& termo) {
        Q_UNUSED(termo);
        return false;
    }
    // Shows only the records whose text holds `termo`; an empty term shows them all again.
    virtual void filtra(const QString& termo) { Q_UNUSED(termo); }
    virtual bool filtrado() const { return false; }

signals:
    void alterado();
};
