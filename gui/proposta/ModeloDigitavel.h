#pragma once

#include <QAbstractTableModel>

// A grid model of the proposal screen on which one row at a time is typed and kept apart from the
// proposal until it is saved (a LinhaPendente): what the screen's DigitacaoGrade asks of it. Rows
// come only from the imports: none is ever added or removed here.
class ModeloDigitavel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A row is typed and not saved yet.
    virtual bool pendente() const = 0;
    // The typed row, through the proposal's save: throws Erro with the message to show when it is
    // refused, and the row then stays as typed.
    virtual void posta() = 0;
    // Drops what was typed.
    virtual void cancela() = 0;

    bool insertRows(int, int, const QModelIndex& = {}) override { return false; }
    bool removeRows(int, int, const QModelIndex& = {}) override { return false; }

signals:
    // A row started or stopped being pending.
    void pendenciaMudou();
};
