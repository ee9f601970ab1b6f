/*
 * Installs on a line edit a filter object that the edit itself owns. On each mouse release, when
 * the text holds no letter or digit and nothing is selected, the filter moves the cursor to
 * position 0. It never consumes the event.
 */
#include "gui/MascaraNoInicio.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class Filtro : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonRelease) {
            // The cast assumes the filter is installed only through MascaraNoInicio, always on a
            // QLineEdit.
            auto* caixa = static_cast<QLineEdit*>(objeto);
            bool vazia = true;
            for (const QChar c : caixa->text())
                if (c.isLetterOrNumber())
                    vazia = false;
            if (vazia && !caixa->hasSelectedText())
                caixa->setCursorPosition(0);
        }
        // Returning false lets the box handle the release as usual; the cursor move is applied on
        // top of it.
        return false;
    }
};

} // namespace

void MascaraNoInicio(QLineEdit* caixa) {
    caixa->installEventFilter(new Filtro(caixa));
}
