/*
 * Recases typed text and caps each box's length at its column width.
 */
#include "gui/ValidadorCaixa.h"

#include <QLineEdit>

QValidator::State ValidadorCaixa::validate(QString& texto, int&) const {
    // The text is rewritten in place and is always Acceptable, so input is never refused, only
    // recased.
    texto = caixa_ == Caixa::Alta ? texto.toUpper() : texto.toLower();
    return Acceptable;
}

void DefineEntrada(QLineEdit* edit, ValidadorCaixa::Caixa caixa, int largura) {
    edit->setValidator(new ValidadorCaixa(caixa, edit));
    edit->setMaxLength(largura);
}
