#pragma once

#include "gui/TKivFormulario.h"

#include <QMdiArea>
#include <QPointer>
#include <type_traits>

class QMdiSubWindow;

// The child window of `area` that holds `janela`, or nullptr.
QMdiSubWindow* MolduraAberta(QMdiArea* area, QWidget* janela);
// Restores a minimized child window, or else brings it to the front.
void TrazParaFrente(QMdiArea* area, QMdiSubWindow* moldura);
// Shows `janela` as a new child window of `area`, centred, with its own frame.
QMdiSubWindow* MostraFilha(QMdiArea* area, QWidget* janela, Qt::WindowFlags borda);
// The top of a new screen: a tall one starts at the top of the frame so that it fits.
int TopoVertical(int altura, int topo);
void PosicionaVertical(QMdiSubWindow* moldura);

// Opens the screen T as a child window of the main window, or brings forward the one already
// open: `referencia` is the main window's one reference for that screen class, cleared by itself
// when the window closes, so that each screen is open at most once.
template <class T, class... Argumentos>
T* AbreFormulario(QMdiArea* area, QPointer<T>& referencia, Argumentos&&... argumentos) {
    if (QMdiSubWindow* aberta = MolduraAberta(area, referencia.data())) {
        TrazParaFrente(area, aberta);
        return referencia;
    }
    referencia = new T(std::forward<Argumentos>(argumentos)...);
    Qt::WindowFlags borda = Qt::SubWindow;
    if constexpr (std::is_base_of_v<TKivFormulario, T>)
        borda = referencia->bordaFilha();
    QMdiSubWindow* moldura = MostraFilha(area, referencia, borda);
    if constexpr (std::is_base_of_v<TKivFormulario, T>)
        PosicionaVertical(moldura);
    return referencia;
}
