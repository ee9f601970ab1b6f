#pragma once

#include <QValidator>

// Turns what is typed or pasted into a box into upper or lower case, as it is typed.
class ValidadorCaixa : public QValidator {
public:
    enum class Caixa { Alta, Baixa };

    ValidadorCaixa(Caixa caixa, QObject* parent) : QValidator(parent), caixa_(caixa) {}

    State validate(QString& texto, int& posicao) const override;

private:
    Caixa caixa_;
};

class QLineEdit;

// The box turns its input into upper case (Alta) or lower case (Baixa) and takes at most
// `largura` characters, the width of its column.
void DefineEntrada(QLineEdit* edit, ValidadorCaixa::Caixa caixa, int largura);
