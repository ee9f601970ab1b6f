#include "gui/TfrmMain.h"

#include "core/Versao.h"
#include "data/ConexaoBanco.h"
#include "gui/AbreFormulario.h"
#include "gui/Aplicacao.h"
#include "gui/JanelaAjuda.h"
#include "gui/RotuloLink.h"
#include "gui/TfrmCadFornecedor.h"
#include "gui/TfrmCadMarca.h"
#include "gui/TfrmImportaXML.h"
#include "gui/TfrmProposta.h"
#include "gui/TfrmReimportaXML.h"
#include "gui/TfrmSobre.h"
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

QAction* entrada(QMenu* menu, const QString& legenda, const QString& dica = {}) {
    QAction* acao = menu->addAction(legenda);
    acao->setStatusTip(dica);
    return acao;
}

} // namespace

TfrmMain::TfrmMain(ConfiguracaoAtualizacao atualizacao, QWidget* parent)
    : QMainWindow(parent), atualizacao_(std::move(atualizacao)), mdiArea_(new QMdiArea) {
    setWindowTitle(kTituloPrograma);
    mdiArea_->setBackground(palette().color(QPalette::Dark));
    criaMenu();
    criaBarraStatus();
    criaAviso();

    auto* centro = new QWidget;
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ControlBarGeral);
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(centro);
}

void TfrmMain::criaMenu() {
    QMenu* cadastros = menuBar()->addMenu(QStringLiteral("&Cadastros"));
    Fornecedores1 =
        entrada(cadastros, QStringLiteral("&Fornecedores"), QStringLiteral("Cadastra os Fornecedores."));
    Marcas1 = entrada(cadastros, QStringLiteral("&Marcas"), QStringLiteral("Cadastra as Marcas."));

    QMenu* movimento = menuBar()->addMenu(QStringLiteral("&Movimento"));
    Proposta1 = entrada(movimento, QStringLiteral("Proposta"),
                        QStringLiteral("Insere os valores referente a proposta."));
    movimento->addSeparator();
    ImportarProcesso1 = entrada(movimento, QStringLiteral("&Importar Processo"),
                                QStringLiteral("Realiza a importação da proposta."));
    RestaurarProposta1 = entrada(movimento, QStringLiteral("&Restaurar Proposta"),
                                 QStringLiteral("Restaura uma proposta já exportada."));

    QMenu* relatorios = menuBar()->addMenu(QStringLiteral("&Relatórios"));
    Propostas1 = entrada(relatorios, QStringLiteral("Pr&opostas"));

    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("Ajuda"));
    TpicosdeAjuda1 = entrada(ajuda, QStringLiteral("Tópicos de A&juda"));
    TpicosdeAjuda1->setShortcut(Qt::Key_F1);
    Sobre1 = entrada(ajuda, QStringLiteral("Sobre"));

    connect(Fornecedores1, &QAction::triggered, this, Protegido([this] { Fornecedores1Click(); }));
    connect(Marcas1, &QAction::triggered, this, Protegido([this] { Marcas1Click(); }));
    connect(Proposta1, &QAction::triggered, this, Protegido([this] { Proposta1Click(); }));
    connect(TpicosdeAjuda1, &QAction::triggered, this, Protegido([this] { TpicosdeAjuda1Click(); }));
    connect(Sobre1, &QAction::triggered, this, Protegido([this] { Sobre1Click(); }));
    connect(ImportarProcesso1, &QAction::triggered, this, Protegido([this] { ImportarProcesso1Click(); }));
    connect(RestaurarProposta1, &QAction::triggered, this, Protegido([this] { RestaurarProposta1Click(); }));
    connect(Propostas1, &QAction::triggered, this, Protegido([this] { Propostas1Click(); }));
}

void TfrmMain::criaBarraStatus() {
    painelVersao = new QLabel;
    painelVersao->setFixedWidth(100);
    painelDica = new QLabel;
    painelDica->setMinimumWidth(50);
    statusBar()->addWidget(painelVersao);
    statusBar()->addWidget(painelDica, 1);
    painelVersao->setText(kVersaoExecutavel);
}

void TfrmMain::criaAviso() {
    ControlBarGeral = new QFrame;
    ControlBarGeral->setFrameShape(QFrame::StyledPanel);
    lnkOfertix = new RotuloLink(QStringLiteral(" Download da Versão Atual do Ofertix..."), ControlBarGeral);
    auto* layout = new QHBoxLayout(ControlBarGeral);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lnkOfertix, 1);
    ControlBarGeral->hide();
    connect(lnkOfertix, &RotuloLink::clicado, this, Protegido([this] { lnkOfertixClick(); }));
}

void TfrmMain::ShowHint(const QString& dica) {
    painelVersao->setText(kVersaoExecutavel);
    painelDica->setText(dica);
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
    if (mostrada_)
        return;
    mostrada_ = true;
    FormShow();
}

void TfrmMain::FormShow() {
    ControlBarGeral->hide();
    auto versao = std::make_shared<QString>();
    verificacao_ = QThread::create(
        [configuracao = atualizacao_, versao] { *versao = VerificaAtualizacao(configuracao).verifica(); });
    connect(verificacao_, &QThread::finished, this, [this, versao] {
        mostraAviso(*versao);
        emit atualizacaoVerificada();
    });
    verificacao_->start();
}

TfrmMain::~TfrmMain() {
    if (verificacao_) {
        verificacao_->wait();
        delete verificacao_;
    }
}

void TfrmMain::mostraAviso(const QString& versao) {
    if (versao.isEmpty())
        return;
    ControlBarGeral->show();
    lnkOfertix->setText(QStringLiteral(" Download da Versão Atual ") + versao +
                        QStringLiteral(" do Ofertix..."));
}

void TfrmMain::lnkOfertixClick() {
    QDesktopServices::openUrl(VerificaAtualizacao(atualizacao_).enderecoDownload());
}

void TfrmMain::Fornecedores1Click() {
    AbreFormulario(mdiArea_, frmCadFornecedor_);
}

void TfrmMain::Marcas1Click() {
    AbreFormulario(mdiArea_, frmCadMarca_);
}

void TfrmMain::Proposta1Click() {
    AbreFormulario(mdiArea_, frmLicitacoes_, BancoOfertix(), Aplicacao::prompter());
}

void TfrmMain::TpicosdeAjuda1Click() {
    JanelaAjuda::mostraConteudo();
}

void TfrmMain::Sobre1Click() {
    AbreFormulario(mdiArea_, frmSobre_);
}

void TfrmMain::ImportarProcesso1Click() {
    ligaImportacao(AbreFormulario(mdiArea_, frmImportaXML_));
}

void TfrmMain::RestaurarProposta1Click() {
    ligaImportacao(AbreFormulario(mdiArea_, frmReimportaXML_));
}

void TfrmMain::ligaImportacao(JanelaImportacao* janela) {
    connect(janela, &JanelaImportacao::importado, this, &TfrmMain::propostasImportadas, Qt::UniqueConnection);
}

void TfrmMain::propostasImportadas() {
    if (frmLicitacoes_)
        Aplicacao::executaProtegido([this] { frmLicitacoes_->processoImportado(); });
}

// The report dialog is modal and made anew every time; it frees itself when it closes.
void TfrmMain::Propostas1Click() {
    auto* dialogo = new TfrmProposta(this);
    dialogo->show();
}

void TfrmMain::closeEvent(QCloseEvent* evento) {
    if (!Aplicacao::prompter().askYesNo(Pergunta::SairDoSistema,
                                        QStringLiteral("Deseja realmente sair do Sistema?"))) {
        evento->ignore();
        return;
    }
    // A register with an edit not yet saved asks about it; answering Cancelar keeps the program.
    mdiArea_->closeAllSubWindows();
    for (QMdiSubWindow* filha : mdiArea_->subWindowList())
        if (filha->isVisible()) {
            evento->ignore();
            return;
        }
    evento->accept();
}
