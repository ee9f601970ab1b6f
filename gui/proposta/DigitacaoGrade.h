#pragma once

#include <QObject>
#include <functional>

class DelegadoGrade;
class GradeProposta;
class ModeloDigitavel;
class NavegadorGrade;
class Prompter;

// The typing on a grid of the proposal screen (the items, the readjustment lines): the row being
// typed is saved before the cursor leaves it, whatever moves it (keys, clicks, the navigator), and
// a refusal is shown and keeps the cursor and the focus on it; Esc drops it; the navigator's
// buttons follow the cursor and what is pending. The screen says where Enter goes and how the
// grid is searched and filtered.
class DigitacaoGrade : public QObject {
    Q_OBJECT
public:
    struct Acoes {
        std::function<void()> enter; // Enter on a cell or in its editor
        std::function<void()> procura;
        std::function<void()> filtra;
    };

    DigitacaoGrade(GradeProposta* grade, DelegadoGrade* delegado, NavegadorGrade* navegador,
                   ModeloDigitavel* modelo, Prompter& prompter, Acoes acoes);

    // Saves the row being typed; false when it was refused, after the message was shown, with the
    // focus back on the refused row.
    bool grava();
    // The row being typed through the save, throwing the refusal (for the actions that stop on it).
    void posta();
    // Drops what was typed on the row, an open editor's text included.
    void cancela();
    // Something is typed and not saved yet.
    bool digitando() const;
    // Moves the cursor to a row (kept within the grid), on the current column.
    void vaiParaLinha(int linha);
    // Runs when a save is refused, before the refusal goes on to be shown.
    void defineAoRecusar(std::function<void()> aoRecusar) { aoRecusar_ = std::move(aoRecusar); }
    // The navigator shows the cursor's row again (after the grid's rows changed).
    void atualiza();

signals:
    // The cursor, the rows or what is pending changed.
    void mudou();

private:
    GradeProposta* grade_;
    NavegadorGrade* navegador_;
    ModeloDigitavel* modelo_;
    Prompter& prompter_;
    std::function<void()> aoRecusar_;
};
