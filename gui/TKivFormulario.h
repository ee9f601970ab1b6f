#pragma once

#include <QWidget>

class QAbstractItemView;
class QKeyEvent;

// The base window of every screen: the same keys everywhere (Enter moves to the next control
// outside grids, "," and "." type the decimal separator in numeric grid cells, Ctrl+Delete does
// nothing on an empty grid, F1 opens the screen's help topic) and the window frees itself when it
// closes.
class TKivFormulario : public QWidget {
    Q_OBJECT
public:
    explicit TKivFormulario(QWidget* parent = nullptr);
    ~TKivFormulario() override;

    // The topic of the help that F1 opens inside this window; 0: none (F1 opens the contents).
    int contextoAjuda() const { return contextoAjuda_; }
    void defineContextoAjuda(int contexto) { contextoAjuda_ = contexto; }

    // The frame a child window of the main window gets (title-bar buttons, border).
    Qt::WindowFlags bordaFilha() const { return bordaFilha_; }

    // Closes the window, with its child-window frame when it has one.
    void fecha();

protected:
    void defineBordaFilha(Qt::WindowFlags borda) { bordaFilha_ = borda; }
    // Controls that take Enter themselves instead of moving to the next control.
    virtual bool aceitaEnter(QWidget* foco) const {
        Q_UNUSED(foco);
        return false;
    }
    // At the first show every input takes its label's text as its accessible name.
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Keyboard preview: the window sees each key before the control that has the focus.
    bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    bool FormKeyDown(QWidget* foco, QKeyEvent* tecla);
    bool AjustaSeparadorDecimal(QWidget* foco, QKeyEvent* tecla);
    void focaProximo(QWidget* foco);
    bool assumeAtalho(QWidget* foco, QKeyEvent* tecla) const;

    int contextoAjuda_ = 0;
    bool nomesAcessiveis_ = false;
    Qt::WindowFlags bordaFilha_ = Qt::SubWindow;
};

// The grid that `controle` belongs to (the grid itself or a cell editor inside it), or nullptr.
QAbstractItemView* GradeDe(QWidget* controle);
