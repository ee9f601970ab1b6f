#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
struct CabecalhoProposta;
struct Fornecedor;

// The header of the proposal screen: the process, the tender, the entity, the supplier and the
// object of the proposal on display, in read-only boxes that never take the focus (each named as
// its member, for the tests to find).
class CabecalhoLicitacao : public QWidget {
    Q_OBJECT
public:
    explicit CabecalhoLicitacao(QWidget* parent = nullptr);

    // The mask the supplier's document is shown with: CNPJ beyond 13 characters, else CPF.
    static QString mascaraDocumento(const QString& cpfCnpj);

    // Shows a proposal; nullptr empties every box.
    void mostra(const CabecalhoProposta* proposta, const Fornecedor* fornecedor);

private:
    QLineEdit* edtAno_;
    QLineEdit* edtProcesso_;
    QLineEdit* edtLicitacao_;
    QLineEdit* edtModalidade_;
    QLineEdit* edtJulgamento_;
    QCheckBox* chkMaiorDesconto_;
    QLineEdit* edtEntidade_;
    QLineEdit* edtDocumento_;
    QLineEdit* edtFornecedor_;
    QLineEdit* edtTipoFornecedor_;
    QPlainTextEdit* memObjeto_;
};
