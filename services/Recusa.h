#pragma once

#include "core/Prompter.h"

#include <QString>

// A register operation the rules refused: the box to show, its text and the field the screen puts
// the focus on. The services return it and change nothing; the screen and the command line show
// it with `mostra`, so every register refuses the same way.
template <class Campo> struct Recusa {
    bool aviso; // warning box; otherwise error box
    QString texto;
    Campo foco;

    void mostra(Prompter& prompter) const {
        if (aviso)
            prompter.warning(texto);
        else
            prompter.error(texto);
    }
};
