#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
struct CabecalhoProposta;
struct Fornecedor;

// The header of the proposal screen: the process, the tender, the entity, the supplier and the
// object of the proposal on display, in read-only boxes that never take the focus.
class CabecalhoLicitacao : public QWidget {
    Q_OBJECT
public:
    explicit CabecalhoLicitacao(QWidget* parent = nullptr);

    // The mask the supplier's document is shown with: CNPJ beyond 13 characters, else CPF.
    static QString mascaraDocumento(const QString& cpfCnpj);

    // Shows a proposal; nullptr empties every box.
    void mostra(const CabecalhoProposta* proposta, const Fornecedor* fornecedor);

    QLineEdit* edtAno;
    QLineEdit* edtProcesso;
    QLineEdit* edtLicitacao;
    QLineEdit* edtModalidade;
    QLineEdit* edtJulgamento;
    QCheckBox* chkMaiorDesconto;
    QLineEdit* edtEntidade;
    QLineEdit* edtDocumento;
    QLineEdit* edtFornecedor;
    QLineEdit* edtTipoFornecedor;
    QPlainTextEdit* memObjeto;
};
