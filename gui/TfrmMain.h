#pragma once

#include "services/VerificaAtualizacao.h"

#include <QMainWindow>
#include <QPointer>
#include <QSqlDatabase>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QThread;
class JanelaImportacao;
class PaginaInicial;
struct ChaveProposta;
class Prompter;
class RotuloLink;
class TfrmCadFornecedor;
class TfrmCadMarca;
class TfrmImportaXML;
class TfrmLicitacoes;
class TfrmReimportaXML;
class TfrmSobre;

// The main window: the frame every screen opens in as a child window, the menu, the status bar
// with the version and the hint under the mouse, and the notice of a new version. Every screen
// it opens works on `db` (opened by the start-up, maybe after the window shows) and shows its
// boxes on `prompter`.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    TfrmMain(ConfiguracaoAtualizacao atualizacao, const QSqlDatabase& db, Prompter& prompter,
             QWidget* parent = nullptr);
    // Waits for an update check still running (its own time limit bounds it).
    ~TfrmMain() override;

    QMdiArea* area() const { return mdiArea_; }
    // The start page, behind every child window of the frame.
    PaginaInicial* pagina() const { return pagina_; }

    // The database is open: the start page reads its proposals and takes the focus.
    void bancoAberto();

    // The application's hint changed: the status bar shows it beside the version.
    void ShowHint(const QString& dica);

signals:
    // The update check ended; the notice bar shows when it found another version.
    void atualizacaoVerificada();

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void criaMenu();
    void criaBarraStatus();
    void criaAviso();
    // The update check, once, when the window first shows. It runs beside the window, which the
    // user can work in at once; the notice bar appears when (and if) a version is found.
    void FormShow();
    void mostraAviso(const QString& versao);
    void lnkOfertixClick();
    void Fornecedores1Click();
    void Marcas1Click();
    void Proposta1Click();
    void TpicosdeAjuda1Click();
    void Sobre1Click();
    void ImportarProcesso1Click();
    void RestaurarProposta1Click();
    // The proposal screen, when open, shows what an import or a restore brought.
    void ligaImportacao(JanelaImportacao* janela);
    void propostasImportadas();
    void Propostas1Click();
    void criaPagina();
    // Opens the proposal screen on `chave`, or moves the open one to it.
    void abreProposta(const ChaveProposta& chave);

    ConfiguracaoAtualizacao atualizacao_;
    QSqlDatabase db_;
    Prompter& prompter_;
    QMdiArea* mdiArea_;
    PaginaInicial* pagina_ = nullptr;

    // Menu entries.
    QAction* Fornecedores1_;
    QAction* Marcas1_;
    QAction* Proposta1_;
    QAction* ImportarProcesso1_;
    QAction* RestaurarProposta1_;
    QAction* Propostas1_;
    QAction* TpicosdeAjuda1_;
    QAction* Sobre1_;

    // Status panels: 0 the version, 1 the hint.
    QLabel* painelVersao_;
    QLabel* painelDica_;
    QFrame* ControlBarGeral_;
    RotuloLink* lnkOfertix_;

    bool mostrada_ = false;
    QThread* verificacao_ = nullptr;
    QPointer<TfrmCadFornecedor> frmCadFornecedor_;
    QPointer<TfrmCadMarca> frmCadMarca_;
    QPointer<TfrmSobre> frmSobre_;
    QPointer<TfrmImportaXML> frmImportaXML_;
    QPointer<TfrmLicitacoes> frmLicitacoes_;
    QPointer<TfrmReimportaXML> frmReimportaXML_;
};
