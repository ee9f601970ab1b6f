#include "gui/TKivFormulario.h"

#include "gui/JanelaAjuda.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>

namespace {

// The modifiers that change a key's meaning: the keypad's Enter and Delete are the same keys.
Qt::KeyboardModifiers modificadores(const QKeyEvent* tecla) {
    return tecla->modifiers() & ~Qt::KeypadModifier;
}

bool ehCtrlDelete(const QKeyEvent* tecla) {
    return tecla->key() == Qt::Key_Delete && modificadores(tecla) == Qt::ControlModifier;
}

bool ehEnter(const QKeyEvent* tecla) {
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

bool ehF1(const QKeyEvent* tecla) {
    return tecla->key() == Qt::Key_F1 && tecla->modifiers() == Qt::NoModifier;
}

// A grid cell holds a floating-point or currency value when the model edits it as a double.
bool colunaDecimal(const QAbstractItemView* grade) {
    const QMetaType tipo = grade->currentIndex().data(Qt::EditRole).metaType();
    return tipo.id() == QMetaType::Double || tipo.id() == QMetaType::Float;
}

} // namespace

QAbstractItemView* GradeDe(QWidget* controle) {
    for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget())
        if (auto* grade = qobject_cast<QAbstractItemView*>(w))
            return grade;
    return nullptr;
}

TKivFormulario::TKivFormulario(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    qApp->installEventFilter(this);
}

TKivFormulario::~TKivFormulario() = default;

void TKivFormulario::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (nomesAcessiveis_)
        return;
    nomesAcessiveis_ = true;
    // A screen reader names an input by its label: "&Nome:" names it "Nome".
    for (QLabel* rotulo : findChildren<QLabel*>()) {
        QWidget* campo = rotulo->buddy();
        if (!campo || !campo->accessibleName().isEmpty())
            continue;
        QString nome = rotulo->text();
        nome.remove(QLatin1Char('&'));
        while (nome.endsWith(QLatin1Char(':')))
            nome.chop(1);
        campo->setAccessibleName(nome.trimmed());
    }
}

void TKivFormulario::fecha() {
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
    else
        close();
}

bool TKivFormulario::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride)
        return false;
    // Only the first delivery, to the control with the focus: a key the control ignores comes
    // back through its parents, this window included, and must not be handled twice.
    auto* foco = qobject_cast<QWidget*>(objeto);
    if (!foco || foco != QApplication::focusWidget() || !isAncestorOf(foco))
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tipo == QEvent::ShortcutOverride) {
        // Keys this window handles itself must not fire the main window's shortcuts first.
        if (assumeAtalho(foco, tecla)) {
            tecla->accept();
            return true;
        }
        return false;
    }
    return FormKeyDown(foco, tecla) || FormKeyPress(foco, tecla);
}

bool TKivFormulario::assumeAtalho(QWidget* foco, QKeyEvent* tecla) const {
    if (ehF1(tecla))
        return contextoAjuda_ != 0;
    if (ehCtrlDelete(tecla)) {
        const QAbstractItemView* grade = GradeDe(foco);
        return grade && grade->model() && grade->model()->rowCount() == 0;
    }
    return false;
}

bool TKivFormulario::FormKeyDown(QWidget* foco, QKeyEvent* tecla) {
    if (ehF1(tecla) && contextoAjuda_ != 0) {
        JanelaAjuda::mostraTopico(contextoAjuda_);
        return true;
    }
    // Ctrl+Delete deletes the grid's record: on an empty grid there is nothing to delete.
    return ehCtrlDelete(tecla) && assumeAtalho(foco, tecla);
}

bool TKivFormulario::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    if (AjustaSeparadorDecimal(foco, tecla))
        return true;
    if (ehEnter(tecla) && modificadores(tecla) == Qt::NoModifier && !GradeDe(foco) && !aceitaEnter(foco)) {
        focaProximo(foco);
        return true;
    }
    return false;
}

// Like Tab, but never leaves this window (the main window's focus chain runs through every child).
void TKivFormulario::focaProximo(QWidget* foco) {
    QWidget* w = foco->nextInFocusChain();
    while (w != foco &&
           !(isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
        w = w->nextInFocusChain();
    w->setFocus(Qt::TabFocusReason);
}

bool TKivFormulario::AjustaSeparadorDecimal(QWidget* foco, QKeyEvent* tecla) {
    const QString texto = tecla->text();
    if (texto != QLatin1String(",") && texto != QLatin1String("."))
        return false;
    const QAbstractItemView* grade = GradeDe(foco);
    const QString separador = QLocale(QLocale::Portuguese, QLocale::Brazil).decimalPoint();
    if (!grade || !colunaDecimal(grade) || texto == separador)
        return false;
    const int codigo = separador == QLatin1String(",") ? Qt::Key_Comma : Qt::Key_Period;
    QKeyEvent trocada(QEvent::KeyPress, codigo, tecla->modifiers(), separador, tecla->isAutoRepeat(),
                      static_cast<ushort>(tecla->count()));
    QCoreApplication::sendEvent(foco, &trocada);
    return true;
}
