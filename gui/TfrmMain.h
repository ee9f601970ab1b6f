#pragma once

#include "services/VerificaAtualizacao.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class RotuloLink;
class TfrmCadFornecedor;
class TfrmCadMarca;
class TfrmImportaXML;
class TfrmReimportaXML;
class TfrmSobre;

// The main window: the frame every screen opens in as a child window, the menu, the status bar
// with the version and the hint under the mouse, and the notice of a new version.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(ConfiguracaoAtualizacao atualizacao, QWidget* parent = nullptr);

    QMdiArea* area() const { return mdiArea_; }

    // Menu entries. The screens of the proposal and the reports are plugged in as they are built.
    QAction* Fornecedores1;
    QAction* Marcas1;
    QAction* Proposta1;
    QAction* ImportarProcesso1;
    QAction* RestaurarProposta1;
    QAction* Propostas1;
    QAction* TpicosdeAjuda1;
    QAction* Sobre1;

    // Status panels: 0 the version, 1 the hint.
    QLabel* painelVersao;
    QLabel* painelDica;
    QFrame* ControlBarGeral;
    RotuloLink* lnkOfertix;

    // The application's hint changed: the status bar shows it beside the version.
    void ShowHint(const QString& dica);

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void criaMenu();
    void criaBarraStatus();
    void criaAviso();
    // The update check, once, when the window first shows.
    void FormShow();
    void lnkOfertixClick();
    void Fornecedores1Click();
    void Marcas1Click();
    void TpicosdeAjuda1Click();
    void Sobre1Click();
    void ImportarProcesso1Click();
    void RestaurarProposta1Click();
    void Propostas1Click();

    ConfiguracaoAtualizacao atualizacao_;
    QMdiArea* mdiArea_;
    bool mostrada_ = false;
    QPointer<TfrmCadFornecedor> frmCadFornecedor_;
    QPointer<TfrmCadMarca> frmCadMarca_;
    QPointer<TfrmSobre> frmSobre_;
    QPointer<TfrmImportaXML> frmImportaXML_;
    QPointer<TfrmReimportaXML> frmReimportaXML_;
};
