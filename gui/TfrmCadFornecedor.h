#pragma once

#include "gui/ListaRegistros.h"
#include "gui/TfrmModelo.h"
#include "services/CadastroFornecedor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The supplier register: the companies and persons proposals are prepared for, with their tax
// document (CPF or CNPJ by natureza), address, supplier kind and the letterhead settings of the
// printed proposal. The rules are CadastroFornecedor's; this window shows them.
class TfrmCadFornecedor : public TfrmModelo {
    Q_OBJECT
public:
    TfrmCadFornecedor(const QSqlDatabase& db, Prompter& prompter, QWidget* parent = nullptr);
    ~TfrmCadFornecedor() override;

    // tblFornecedor: every supplier, in document order.
    ListaRegistros<Fornecedor>* tblFornecedor() const { return tblFornecedor_; }

protected:
    void navMainPostClick() override;
    void navMainDeleteClick() override;
    void dtsMainDataChange() override;

private:
    void criaBlocoSuperior(QWidget* bloco);
    void criaBlocoEndereco(QWidget* bloco);
    void criaBlocoRelatorio(QWidget* bloco);
    // Every user change of a control puts the supplier on display into edit.
    void ligaEdicao();

    int natureza() const;
    // Mask, labels and enabled controls of the document for the natureza `tipo`.
    void aplicaNatureza(int tipo);
    void cbxNaturezaChange();
    void dtsMainStateChange();
    Fornecedor tblFornecedorNewRecord() const;
    void edtCPFCNPJExit();
    // The supplier the set is on (or the new one while inserting) into the controls.
    void mostraAtual();
    void mostra(const Fornecedor& f);
    Fornecedor leEdicao() const;
    // Writes through the service, whose save checks come first; false when refused.
    bool grava(const Fornecedor& f, const Fornecedor* antigo);
    void mostraRecusa(const RecusaFornecedor& recusa);

    CadastroFornecedor cadastro_;
    ListaRegistros<Fornecedor>* tblFornecedor_;
    // Controls being filled from a record: their changes are not the user's.
    bool mostrando_ = false;

    // Top block.
    QLineEdit* edtNome_;
    QComboBox* cbxNatureza_;
    QLabel* lblTipoFornecedor_;
    QComboBox* cbxTipoFornecedor_;
    QLabel* lblNomeFantasia_;
    QLineEdit* edtNomeFantasia_;
    QLabel* lblRGIE_;
    QLineEdit* edtRGIE_;
    QLabel* lblCPFCNPJ_;
    QLineEdit* edtCPFCNPJ_;
    // "Endereço".
    QLineEdit* edtEndereco_;
    QLineEdit* edtComplemento_;
    QLineEdit* edtBairro_;
    QLineEdit* edtCidade_;
    QLineEdit* edtCEP_;
    QLineEdit* edtFone_;
    QLineEdit* edtEmail_;
    QLineEdit* edtSite_;
    // "Relatório".
    QLineEdit* edtTimbreSuperior_;
    QLineEdit* edtTimbreInferior_;
    QCheckBox* chkImpAssinatura_;
};
