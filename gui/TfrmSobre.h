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

private:
    void btnFecharClick();

    QLineEdit* edtProduto_;
    QLineEdit* edtVersao_;
    QLineEdit* edtEmpresa_;
    QPlainTextEdit* mmoComentarios_;
    QPushButton* btnFechar_;
};
