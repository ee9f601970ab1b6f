#pragma once

#include "gui/TKivFormulario.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The about box: product, version, maker and what the program is for.
class TfrmSobre : public TKivFormulario {
    Q_OBJECT
public:
    explicit TfrmSobre(QWidget* parent = nullptr);

    QLineEdit* edtProduto;
    QLineEdit* edtVersao;
    QLineEdit* edtEmpresa;
    QPlainTextEdit* mmoComentarios;
    QPushButton* btnFechar;

private:
    void btnFecharClick();
};
