/*
 * Main frame: builds the menu, a two-panel status bar, a hidden new-version notice bar and the
 * start page, all above an MDI area in which every register and import screen opens as a child
 * window. Menu actions run through Protegido. The start page's buttons trigger the same actions.
 * Each screen is kept in a QPointer slot and reached again through AbreFormulario. On first show a
 * worker thread checks for updates, and its result reaches the GUI thread through the thread's
 * finished signal. Closing asks for confirmation and then closes every child, and any child that
 * refuses keeps the program open.
 */
#include "gui/TfrmMain.h"

#include "core/Prompter.h"
#include "core/Versao.h"
#include "gui/AbreFormulario.h"
#include "gui/AcaoProtegida.h"
#include "gui/JanelaAjuda.h"
#include "gui/NomeiaControles.h"
#include "gui/RotuloLink.h"
#include "gui/TfrmCadFornecedor.h"
#include "gui/TfrmCadMarca.h"
#include "gui/TfrmImportaXML.h"
#include "gui/TfrmProposta.h"
#include "gui/TfrmReimportaXML.h"
#include "gui/TfrmSobre.h"
#include "gui/inicio/PaginaInicial.h"
#include "gui/proposta/TfrmLicitacoes.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

namespace {

// The hint becomes the action's status tip, which event() sends to the hint panel while the mouse
// is over the entry.
QAction* entrada(QMenu* menu, const QString& legenda, const QString& dica = {}) {
    QAction* acao = menu->addAction(legenda);
    acao->setStatusTip(dica);
    return acao;
}

} // namespace

TfrmMain::TfrmMain(ConfiguracaoAtualizacao atualizacao, const QSqlDatabase& db, Prompter& prompter,
                   QWidget* parent)
    : QMainWindow(parent), atualizacao_(std::move(atualizacao)), db_(db), prompter_(prompter),
      mdiArea_(new QMdiArea) {
    setWindowTitle(kTituloPrograma);
    mdiArea_->setBackground(palette().color(QPalette::Dark));
    criaMenu();
    criaBarraStatus();
    criaAviso();
    criaPagina();

    // The notice bar sits above the MDI area and takes only its own height; stretch 1 gives all
    // the remaining room to the area.
    auto* centro = new QWidget;
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ControlBarGeral_);
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(centro);
}

void TfrmMain::criaMenu() {
    QMenu* cadastros = menuBar()->addMenu(QStringLiteral("&Cadastros"));
    Fornecedores1_ =
        entrada(cadastros, QStringLiteral("&Fornecedores"), QStringLiteral("Cadastra os Fornecedores."));
    Marcas1_ = entrada(cadastros, QStringLiteral("&Marcas"), QStringLiteral("Cadastra as Marcas."));

    QMenu* movimento = menuBar()->addMenu(QStringLiteral("&Movimento"));
    Proposta1_ = entrada(movimento, QStringLiteral("Proposta"),
                         QStringLiteral("Insere os valores referente a proposta."));
    movimento->addSeparator();
    ImportarProcesso1_ = entrada(movimento, QStringLiteral("&Importar Processo"),
                                 QStringLiteral("Realiza a importação da proposta."));
    RestaurarProposta1_ = entrada(movimento, QStringLiteral("&Restaurar Proposta"),
                                  QStringLiteral("Restaura uma proposta já exportada."));

    QMenu* relatorios = menuBar()->addMenu(QStringLiteral("&Relatórios"));
    Propostas1_ = entrada(relatorios, QStringLiteral("Pr&opostas"));

    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("Ajuda"));
    TpicosdeAjuda1_ = entrada(ajuda, QStringLiteral("Tópicos de A&juda"));
    TpicosdeAjuda1_->setShortcut(Qt::Key_F1);
    Sobre1_ = entrada(ajuda, QStringLiteral("Sobre"));

    // Object names let these actions be found by name, apart from the member variables.
    NomeiaControles({{"Fornecedores1", Fornecedores1_},
                     {"Marcas1", Marcas1_},
                     {"Proposta1", Proposta1_},
                     {"ImportarProcesso1", ImportarProcesso1_},
                     {"RestaurarProposta1", RestaurarProposta1_},
                     {"Propostas1", Propostas1_},
                     {"TpicosdeAjuda1", TpicosdeAjuda1_},
                     {"Sobre1", Sobre1_}});
    // Each handler is wrapped in Protegido with the window's prompter, like every other entry
    // point here.
    connect(Fornecedores1_, &QAction::triggered, this,
            Protegido(prompter_, [this] { Fornecedores1Click(); }));
    connect(Marcas1_, &QAction::triggered, this, Protegido(prompter_, [this] { Marcas1Click(); }));
    connect(Proposta1_, &QAction::triggered, this, Protegido(prompter_, [this] { Proposta1Click(); }));
    connect(TpicosdeAjuda1_, &QAction::triggered, this,
            Protegido(prompter_, [this] { TpicosdeAjuda1Click(); }));
    connect(Sobre1_, &QAction::triggered, this, Protegido(prompter_, [this] { Sobre1Click(); }));
    connect(ImportarProcesso1_, &QAction::triggered, this,
            Protegido(prompter_, [this] { ImportarProcesso1Click(); }));
    connect(RestaurarProposta1_, &QAction::triggered, this,
            Protegido(prompter_, [this] { RestaurarProposta1Click(); }));
    connect(Propostas1_, &QAction::triggered, this, Protegido(prompter_, [this] { Propostas1Click(); }));
}

// The page is a child of the viewport, not a subwindow, so lower() keeps it under every child
// window. The event filter resizes it with the viewport.
void TfrmMain::criaPagina() {
    pagina_ = new PaginaInicial(db_, prompter_, mdiArea_->viewport());
    pagina_->setObjectName(QStringLiteral("PaginaInicial"));
    pagina_->lower();
    mdiArea_->viewport()->installEventFilter(this);
    // The page's buttons trigger the menu actions, so they follow the same protected handlers and
    // the same UniqueConnection wiring for imports.
    connect(pagina_, &PaginaInicial::importarProcesso, ImportarProcesso1_, &QAction::trigger);
    connect(pagina_, &PaginaInicial::restaurarProposta, RestaurarProposta1_, &QAction::trigger);
    connect(pagina_, &PaginaInicial::cadastrarFornecedor, Fornecedores1_, &QAction::trigger);
    connect(pagina_, &PaginaInicial::abrirProposta, this, [this](const ChaveProposta& chave) {
        ExecutaProtegido(prompter_, [&] { abreProposta(chave); });
    });
    // Back on the page when the last child window closes: a register may have added the first
    // supplier.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* ativa) {
        // A null argument means no child window is active. Nothing is done while the page is
        // hidden.
        if (ativa || !pagina_->isVisible())
            return;
        ExecutaProtegido(prompter_, [this] { pagina_->atualizaOrientacao(); });
        pagina_->focaLista();
    });
}

// The reload is protected on its own, so the list still takes the focus when reading the proposals
// fails.
void TfrmMain::bancoAberto() {
    ExecutaProtegido(prompter_, [this] { pagina_->recarrega(); });
    pagina_->focaLista();
}

// The event still goes to QMainWindow's filter, so the viewport's own resize handling is
// unchanged.
bool TfrmMain::eventFilter(QObject* objeto, QEvent* evento) {
    // The page fills the frame whatever its size.
    if (objeto == mdiArea_->viewport() && evento->type() == QEvent::Resize)
        pagina_->setGeometry(mdiArea_->viewport()->rect());
    return QMainWindow::eventFilter(objeto, evento);
}

// AbreFormulario hands back the proposal window, which is told to show `chave`.
void TfrmMain::abreProposta(const ChaveProposta& chave) {
    AbreFormulario(mdiArea_, frmLicitacoes_, db_, prompter_)->mostra(chave);
}

// The version panel keeps a fixed 100-pixel width. The hint panel stretches over the rest of the
// bar.
void TfrmMain::criaBarraStatus() {
    painelVersao_ = new QLabel;
    painelVersao_->setFixedWidth(100);
    painelDica_ = new QLabel;
    painelDica_->setMinimumWidth(50);
    statusBar()->addWidget(painelVersao_);
    statusBar()->addWidget(painelDica_, 1);
    painelVersao_->setText(kVersaoExecutavel);
    NomeiaControles({{"painelVersao", painelVersao_}, {"painelDica", painelDica_}});
}

// The bar starts hidden and appears only through mostraAviso when a version string comes back.
void TfrmMain::criaAviso() {
    ControlBarGeral_ = new QFrame;
    ControlBarGeral_->setFrameShape(QFrame::StyledPanel);
    lnkOfertix_ = new RotuloLink(QStringLiteral(" Download da Versão Atual do Ofertix..."), ControlBarGeral_);
    auto* layout = new QHBoxLayout(ControlBarGeral_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lnkOfertix_, 1);
    ControlBarGeral_->hide();
    NomeiaControles({{"ControlBarGeral", ControlBarGeral_}, {"lnkOfertix", lnkOfertix_}});
    connect(lnkOfertix_, &RotuloLink::clicado, this, Protegido(prompter_, [this] { lnkOfertixClick(); }));
}

void TfrmMain::ShowHint(const QString& dica) {
    // The version text is written again with each hint, so panel 0 always shows it.
    painelVersao_->setText(kVersaoExecutavel);
    painelDica_->setText(dica);
}

bool TfrmMain::event(QEvent* evento) {
    // The status bar keeps its two panels: hints go to panel 1 instead of a passing message.
    if (evento->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    return QMainWindow::event(evento);
}

void TfrmMain::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // mostrada_ keeps the check to the first show. A later hide and show would otherwise start a
    // second thread and overwrite verificacao_.
    if (mostrada_)
        return;
    mostrada_ = true;
    FormShow();
}

void TfrmMain::FormShow() {
    ControlBarGeral_->hide();
    // The shared string outlives both the thread and the handler. The thread writes it, and the
    // finished handler reads it only after the thread has ended. The configuration is captured by
    // copy, so the thread does not touch the window.
    auto versao = std::make_shared<QString>();
    verificacao_ = QThread::create(
        [configuracao = atualizacao_, versao] { *versao = VerificaAtualizacao(configuracao).verifica(); });
    // `this` lives in the GUI thread and finished is emitted from the worker, so this handler runs
    // queued on the GUI thread, where showing the bar is allowed.
    connect(verificacao_, &QThread::finished, this, [this, versao] {
        mostraAviso(*versao);
        emit atualizacaoVerificada();
    });
    verificacao_->start();
}

TfrmMain::~TfrmMain() {
    if (verificacao_) {
        // The thread was created without a parent, so it is waited for and deleted here and not by
        // Qt.
        verificacao_->wait();
        delete verificacao_;
    }
}

void TfrmMain::mostraAviso(const QString& versao) {
    // An empty result leaves the bar hidden.
    if (versao.isEmpty())
        return;
    ControlBarGeral_->show();
    lnkOfertix_->setText(QStringLiteral(" Download da Versão Atual ") + versao +
                         QStringLiteral(" do Ofertix..."));
}

void TfrmMain::lnkOfertixClick() {
    QDesktopServices::openUrl(VerificaAtualizacao(atualizacao_).enderecoDownload());
}

// The QPointer slot goes null by itself when its window is destroyed, so each menu click finds
// either the open screen or none.
void TfrmMain::Fornecedores1Click() {
    AbreFormulario(mdiArea_, frmCadFornecedor_, db_, prompter_);
}

void TfrmMain::Marcas1Click() {
    AbreFormulario(mdiArea_, frmCadMarca_, db_, prompter_);
}

void TfrmMain::Proposta1Click() {
    AbreFormulario(mdiArea_, frmLicitacoes_, db_, prompter_);
}

void TfrmMain::TpicosdeAjuda1Click() {
    JanelaAjuda::mostraConteudo();
}

void TfrmMain::Sobre1Click() {
    AbreFormulario(mdiArea_, frmSobre_);
}

void TfrmMain::ImportarProcesso1Click() {
    ligaImportacao(AbreFormulario(mdiArea_, frmImportaXML_, db_, prompter_));
}

void TfrmMain::RestaurarProposta1Click() {
    ligaImportacao(AbreFormulario(mdiArea_, frmReimportaXML_, db_, prompter_));
}

void TfrmMain::ligaImportacao(JanelaImportacao* janela) {
    // Qt::UniqueConnection stops a window handed back again by a repeated menu click from being
    // connected twice, which would run propostasImportadas twice per import.
    connect(janela, &JanelaImportacao::importado, this, &TfrmMain::propostasImportadas, Qt::UniqueConnection);
}

void TfrmMain::propostasImportadas() {
    // When the proposal screen is not open, there is nothing to refresh.
    if (frmLicitacoes_)
        ExecutaProtegido(prompter_, [this] { frmLicitacoes_->processoImportado(); });
}

// The report dialog is modal and made anew every time; it frees itself when it closes.
void TfrmMain::Propostas1Click() {
    auto* dialogo = new TfrmProposta(db_, prompter_, this);
    dialogo->show();
}

void TfrmMain::closeEvent(QCloseEvent* evento) {
    // The program's own question comes first. A No answer ignores the event and no child window is
    // touched.
    if (!prompter_.askYesNo(Pergunta::SairDoSistema, QStringLiteral("Deseja realmente sair do Sistema?"))) {
        evento->ignore();
        return;
    }
    // A register with an edit not yet saved asks about it; answering Cancelar keeps the program.
    mdiArea_->closeAllSubWindows();
    // Any child still visible after closeAllSubWindows has refused its close, so the main window
    // stays open too.
    for (QMdiSubWindow* filha : mdiArea_->subWindowList())
        if (filha->isVisible()) {
            evento->ignore();
            return;
        }
    evento->accept();
}
