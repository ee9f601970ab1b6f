#pragma once

#include "gui/TCadPrintForm.h"

#include <QComboBox>
#include <QPointer>
#include <QSqlDatabase>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct CabecalhoProposta;
class QCheckBox;
class QComboBox;
class QLineEdit;
class TfrmProgressWait;

// A combo box that asks its owner before it drops its list down, and when it gets the focus.
class ComboProcura : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<bool()> antesAbrir; // false: the list stays closed
    std::function<void()> aoEntrar;

    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* evento) override;

private:
    bool entrando_ = false;
};

// "Relatório de Proposta": the user picks supplier, entity, year and process and prints,
// previews or saves the written proposal, per item or per lot as the process is judged.
class TfrmProposta : public TCadPrintForm {
    Q_OBJECT
public:
    TfrmProposta(const QSqlDatabase& db, Prompter& prompter, QWidget* parent = nullptr);
    ~TfrmProposta() override;

    // The chosen process (the current row of the process list), if any.
    const CabecalhoProposta* processoAtual() const;
    // Loads the chosen proposal's report and attaches it (see the .cpp).
    void CarregaRelatorio(QToolButton* botao, bool detalhe, bool paraImprimir, bool cotaPrincipal);

protected:
    void ImprimeClick() override;
    void VisualizaClick() override;
    void ConfiguraClick() override;
    void SalvaPdfClick() override;
    QString nomePdfSugerido() const override;

private:
    void FormCreate();
    void cbxFornecedorChange();
    void cbxGestoraChange();
    void cbxFornecedorNotInList();
    bool wwDBLookupCombo2BeforeDropDown();
    void wwDBLookupCombo2Enter();
    void wwDBLookupCombo2Change();
    // qryLicitacao: reopened for the typed year; false (after telling why) when the year is not usable.
    bool abreProcessos();
    void fechaProcessos();

    QSqlDatabase db_;
    QComboBox* cbxFornecedor_;
    QComboBox* cbxGestora_;
    QLineEdit* edtAno_;
    ComboProcura* wwDBLookupCombo2_;
    QCheckBox* chkDetalhamento_;
    QCheckBox* chkCOTAPRINCIPAL_;
    // The three lists the dialog chooses from (qryFornecedor, qryGestora, qryLicitacao).
    struct Listas;
    std::unique_ptr<Listas> listas_;
    std::optional<size_t> atual_;
    QString filtroDocumento_;
    QString filtroMunicipio_;
    std::vector<std::unique_ptr<RelatorioProposta>> relatorios_;
    QString nomePdf_;
    QPointer<TfrmProgressWait> aguarde_;
};
