#include "gui/proposta/TfrmLicitacoes.h"

#include "core/Erro.h"
#include "core/FieldCipher.h"
#include "core/FormataNumero.h"
#include "core/Prompter.h"
#include "data/Ajuda.h"
#include "data/ConexaoBanco.h"
#include "data/PastaDados.h"
#include "gui/Aplicacao.h"
#include "gui/ImprimePropostaTela.h"
#include "gui/ProgressoExportacaoTela.h"
#include "gui/ProgressoImportacaoTela.h"
#include "gui/proposta/AbaReadequacao.h"
#include "gui/proposta/BarraTitulo.h"
#include "gui/proposta/CabecalhoLicitacao.h"
#include "gui/proposta/ConjuntoPropostas.h"
#include "gui/proposta/DelegadoProdutos.h"
#include "gui/proposta/GradeProposta.h"
#include "gui/proposta/LegendaCotas.h"
#include "gui/proposta/ModeloLotes.h"
#include "gui/proposta/ModeloProdutos.h"
#include "gui/proposta/ModeloReadequacao.h"
#include "gui/proposta/NavegadorGrade.h"
#include "services/ConsultasReadequacao.h"
#include "services/ExportaProposta.h"
#include "services/ExportaReadequacao.h"
#include "services/ImportaReadequacao.h"
#include "services/ImprimeProposta.h"
#include "services/RegrasEdicao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Col = ModeloProdutos::Coluna;

// The lots grid shows this many lots; the items take the rest of the height.
constexpr int kLinhasLotes = 4;
// The bottom page that shows the total, and the one of the readjustment import's progress.
constexpr int kPaginaTotal = 0;
constexpr int kPaginaImport = 1;
const QColor kCorAcimaReferencia(255, 190, 170);

QPushButton* botao(const QString& legenda, const QString& dica) {
    auto* b = new QPushButton(legenda);
    b->setStatusTip(dica);
    b->setToolTip(dica);
    return b;
}

QList<int> larguras(int colunas, int (*largura)(int)) {
    QList<int> l;
    for (int c = 0; c < colunas; ++c)
        l << largura(c);
    return l;
}

} // namespace

TfrmLicitacoes::TfrmLicitacoes(QWidget* parent)
    : TfrmModelo(Aplicacao::prompter(), parent), proposta_(BancoOfertix()), marcas_(BancoOfertix()),
      qryLicitacao_(new ConjuntoPropostas(BancoOfertix(), this)),
      produtos_(new ModeloProdutos(proposta_, this)), lotes_(new ModeloLotes(proposta_, this)) {
    setWindowTitle(QStringLiteral("Digitação de Proposta"));
    defineContextoAjuda(kAjudaProposta);
    defineBordaFilha(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // Proposals come only from the import and the restore, and nothing of them is typed here.
    for (Botao b : {Insert, Delete, Post, Cancel})
        botaoNavMain(b)->hide();
    botaoNavMain(SearchDialog)
        ->setStatusTip(QStringLiteral("Procura uma proposta pelo processo, entidade ou fornecedor."));
    botaoNavMain(FilterDialog)
        ->setStatusTip(QStringLiteral("Mostra só as propostas do processo, entidade ou fornecedor."));

    cabecalho = new CabecalhoLicitacao;
    auto* layout = new QVBoxLayout(pnfForm());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(cabecalho);
    layout->addWidget(criaAvisoSemPropostas());
    layout->addWidget(criaLotes());
    layout->addWidget(criaProdutos(), 1);
    layout->addWidget(criaRodape());

    pnlLegenda = new LegendaCotas(this);

    const QPalette cores = palette();
    produtos_->defineCores(cores.color(QPalette::Base), cores.color(QPalette::Window), kCorAcimaReferencia);
    lotes_->defineCores(cores.color(QPalette::Window), kCorAcimaReferencia);

    defineConjunto(qryLicitacao_);
    defineProcura([this] { pedeProcuraProposta(); });
    defineFiltro([this] { pedeFiltroProposta(); });
    // Leaving a proposal saves the item and the readjustment line being typed; a refusal stops the
    // move.
    qryLicitacao_->defineAntesDeMover([this] {
        postaProduto();
        if (!tabReadequa->gravaLinha())
            throw OperacaoAbortada();
    });

    // Ctrl+F finds an item here; proposals are found with the navigator's search.
    atalhoProcura()->setEnabled(false);
    auto* procura = new QShortcut(QKeySequence::Find, this);
    procura->setContext(Qt::WidgetWithChildrenShortcut);
    // On the readjustment tab it finds a line of the lot.
    connect(procura, &QShortcut::activated, this, Protegido([this] {
                if (pgcProdutos->currentIndex() == 1)
                    tabReadequa->pedeProcura();
                else
                    pedeProcuraProduto();
            }));

    // Ctrl+PgDn and Ctrl+PgUp go from tab to tab below the lots, from the keyboard.
    for (const auto& [tecla, passo] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* troca = new QShortcut(tecla, this);
        troca->setContext(Qt::WidgetWithChildrenShortcut);
        connect(troca, &QShortcut::activated, this, [this, passo] { mudaAba(passo); });
    }
    // F6 goes from the lots to the items and back, as the grids' hints say.
    auto* lotesItens = new QShortcut(QKeySequence(Qt::Key_F6), this);
    lotesItens->setContext(Qt::WidgetWithChildrenShortcut);
    connect(lotesItens, &QShortcut::activated, this, [this] { alternaLotesItens(); });

    setMinimumSize(760, 520);
    resize(1000, 660);
}

TfrmLicitacoes::~TfrmLicitacoes() {
    // The grids, their models and delegate read proposta_ and marcas_, which are gone before the
    // base class deletes the children. An editor still open then loses the focus as the window
    // goes and would hand its text to the missing proposal: it is dropped (closing the window
    // already saved or refused it), and what reads the members goes while they are still here.
    grdProdutos->descartaEditor();
    tabReadequa->grdReadequa->descartaEditor();
    // Tearing the tabs down changes the current tab; nothing of this window may hear it.
    disconnect(pgcProdutos, nullptr, this, nullptr);
    delete grdProdutos;
    delete grdLotes;
    delete produtos_;
    delete lotes_;
}

QWidget* TfrmLicitacoes::criaAvisoSemPropostas() {
    lblSemPropostas = new QLabel(kTextoSemPropostas);
    lblSemPropostas->setObjectName(QStringLiteral("lblSemPropostas"));
    lblSemPropostas->setWordWrap(true);
    lblSemPropostas->setMargin(10);
    lblSemPropostas->setAutoFillBackground(true);
    QPalette cores = lblSemPropostas->palette();
    cores.setColor(QPalette::Window, cores.color(QPalette::ToolTipBase));
    cores.setColor(QPalette::WindowText, cores.color(QPalette::ToolTipText));
    lblSemPropostas->setPalette(cores);
    QFont negrito = lblSemPropostas->font();
    negrito.setBold(true);
    lblSemPropostas->setFont(negrito);
    lblSemPropostas->hide();
    return lblSemPropostas;
}

QWidget* TfrmLicitacoes::criaLotes() {
    pnlLote = new QWidget;
    auto* layout = new QVBoxLayout(pnlLote);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    lblLote = new BarraTitulo(QStringLiteral("Lote"));
    grdLotes = new GradeProposta;
    grdLotes->defineModelo(lotes_);
    grdLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLotes->defineLarguras(
        larguras(ModeloLotes::kColunas, [](int c) { return ModeloLotes::largura(ModeloLotes::Coluna(c)); }));
    grdLotes->setStatusTip(
        QStringLiteral("Lotes do processo: escolha o lote para digitar os preços dos seus itens; F6 vai aos "
                       "itens."));
    grdLotes->setFixedHeight(grdLotes->horizontalHeader()->sizeHint().height() +
                             kLinhasLotes * grdLotes->verticalHeader()->defaultSectionSize() +
                             2 * grdLotes->frameWidth() + 2);
    grdLotes->selecao()->defineGuarda([this] { return gravaEdicoes(); });
    connect(grdLotes->selecao(), &QItemSelectionModel::currentRowChanged, this,
            Protegido([this] { dtsLoteDataChange(); }));
    layout->addWidget(lblLote);
    layout->addWidget(grdLotes);
    return pnlLote;
}

QWidget* TfrmLicitacoes::criaProdutos() {
    pgcProdutos = new QTabWidget;
    tabProdutos = new QWidget;
    tabReadequa = new AbaReadequacao(BancoOfertix());
    pgcProdutos->addTab(tabProdutos, QStringLiteral("  Produtos  "));
    pgcProdutos->addTab(tabReadequa, AbaReadequacao::kTitulo);
    pgcProdutos->setTabVisible(1, false);
    connect(pgcProdutos, &QTabWidget::currentChanged, this,
            [this](int aba) { Aplicacao::executaProtegido([&] { pgcProdutosChange(aba); }); });
    connect(tabReadequa, &AbaReadequacao::exportar, this, Protegido([this] { btnExportReadequaClick(); }));

    navProdutos = new NavegadorGrade(NavegadorGrade::kStatusItens);
    grdProdutos = new GradeProposta;
    grdProdutos->defineModelo(produtos_);
    auto* delegado = new DelegadoProdutos([this] { return marcas_.lista(); }, grdProdutos);
    grdProdutos->setItemDelegate(delegado);
    grdProdutos->defineLarguras(larguras(
        ModeloProdutos::kColunas, [](int c) { return ModeloProdutos::largura(ModeloProdutos::Coluna(c)); }));
    memDetalhe = new QPlainTextEdit;
    memDetalhe->setReadOnly(true);
    memDetalhe->setFocusPolicy(Qt::ClickFocus);
    memDetalhe->setStatusTip(QStringLiteral("Descrição detalhada do produto do item atual."));
    memDetalhe->setFixedHeight(memDetalhe->fontMetrics().lineSpacing() * 3 + 10);

    auto* layout = new QVBoxLayout(tabProdutos);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(navProdutos);
    layout->addWidget(grdProdutos, 1);
    layout->addWidget(new BarraTitulo(QStringLiteral("Descrição Detalhada do Produto")));
    layout->addWidget(memDetalhe);
    ligaProdutos();
    navProdutos->liga(grdProdutos, {[this](int linha) { vaiParaLinha(linha); }, [this] { postaProduto(); },
                                    [this] { cancelaProduto(); }, [this] { pedeProcuraProduto(); },
                                    [this] { pedeFiltroProdutos(); }});
    connect(delegado, &DelegadoProdutos::enter, this, Protegido([this] { grdProdutosEnter(); }));
    connect(delegado, &DelegadoProdutos::cancelar, this, [this] { cancelaProduto(); });
    connect(delegado, &DelegadoProdutos::marcaNaoCadastrada, this, [this](const QString& marca) {
        avisaNaBarra(QStringLiteral("Marca não cadastrada: %1 (Cadastros ▸ Marcas)").arg(marca));
    });
    return pgcProdutos;
}

QWidget* TfrmLicitacoes::criaRodape() {
    btnExportarXML =
        botao(QStringLiteral("&Exportar Proposta"),
              QStringLiteral("Clique aqui para iniciar a exportação da proposta para arquivo XML."));
    btnImprimir =
        botao(QStringLiteral("Im&primir Proposta"), QStringLiteral("Clique aqui para imprimir a proposta."));
    btnInfoCotas = botao(QStringLiteral("Tipos de C&otas"),
                         QStringLiteral("Mostra ou esconde o que significa cada tipo de cota."));
    btnImportarXML = botao(QStringLiteral("&Importar Arquivo Readequação"),
                           QStringLiteral("Escolher arquivo para readequção dos itens do lote"));
    btnImportarXML->setFocusPolicy(Qt::ClickFocus);
    connect(btnInfoCotas, &QPushButton::clicked, this, Protegido([this] { btnInfoCotasClick(); }));
    connect(btnExportarXML, &QPushButton::clicked, this, Protegido([this] { btnExportarXMLClick(); }));
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(); }));
    connect(btnImportarXML, &QPushButton::clicked, this, Protegido([this] { btnImportarXMLClick(); }));
    criaMenusImprimir();

    edtTotal = new QLineEdit;
    edtTotal->setReadOnly(true);
    edtTotal->setFocusPolicy(Qt::NoFocus);
    edtTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtTotal->setStatusTip(QStringLiteral("Total da proposta."));
    edtTotal->setMinimumWidth(
        edtTotal->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999.999,99")) + 16);
    QFont negrito = edtTotal->font();
    negrito.setBold(true);
    edtTotal->setFont(negrito);
    auto* paginaTotal = new QWidget;
    auto* total = new QHBoxLayout(paginaTotal);
    total->setContentsMargins(0, 0, 0, 0);
    total->addWidget(new QLabel(QStringLiteral("Total:")));
    total->addWidget(edtTotal);
    lblAcao = new QLabel;
    pbImportacaoXML = new QProgressBar;
    pbImportacaoXML->setTextVisible(false);
    const QString dicaImportacao =
        QStringLiteral("Demonstra os passos realizados pelo sistema durante a importação do aquivo XML.");
    pbImportacaoXML->setToolTip(dicaImportacao);
    pbImportacaoXML->setStatusTip(dicaImportacao);
    auto* paginaImport = new QWidget;
    auto* importacao = new QVBoxLayout(paginaImport);
    importacao->setContentsMargins(0, 0, 0, 0);
    importacao->setSpacing(0);
    importacao->addWidget(lblAcao);
    importacao->addWidget(pbImportacaoXML);
    pgcRodape = new QStackedWidget;
    pgcRodape->insertWidget(kPaginaTotal, paginaTotal);
    pgcRodape->insertWidget(kPaginaImport, paginaImport);
    pgcRodape->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* rodape = new QWidget;
    rodape->setObjectName(QStringLiteral("pnlRodape"));
    auto* layout = new QHBoxLayout(rodape);
    layout->setContentsMargins(4, 3, 4, 3);
    for (QPushButton* b : {btnExportarXML, btnImprimir, btnInfoCotas, btnImportarXML})
        layout->addWidget(b);
    layout->addStretch();
    layout->addWidget(pgcRodape);
    return rodape;
}

void TfrmLicitacoes::ligaProdutos() {
    grdProdutos->selecao()->defineGuarda([this] { return gravaProduto(); });
    connect(produtos_, &ModeloProdutos::gravado, this, [this](size_t item) { tbProdutosAfterPost(item); });
    connect(produtos_, &ModeloProdutos::pendenciaMudou, this, [this] { dtsProdutosDataChange(); });
    connect(produtos_, &QAbstractItemModel::modelReset, this, [this] { dtsProdutosDataChange(); });
    connect(grdProdutos->selecao(), &QItemSelectionModel::currentChanged, this,
            [this] { dtsProdutosDataChange(); });
    connect(grdProdutos, &GradeProposta::enter, this, Protegido([this] { grdProdutosEnter(); }));
    connect(grdProdutos, &GradeProposta::cancelar, this, [this] { cancelaProduto(); });
}

void TfrmLicitacoes::FormCreate() {
    TfrmModelo::FormCreate();
    pgcRodape->setCurrentIndex(kPaginaTotal);
    grdProdutos->setFocus();
}

void TfrmLicitacoes::showEvent(QShowEvent* evento) {
    TfrmModelo::showEvent(evento);
    if (dimensionada_)
        return;
    dimensionada_ = true;
    auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Coming back to this screen from another child window of the frame.
    if (moldura)
        connect(moldura, &QMdiSubWindow::aboutToActivate, this, Protegido([this] { mostraBancoAtual(); }));
    // The screen takes the whole frame: the more items show, the less the supplier scrolls.
    if (QMdiArea* area = moldura ? moldura->mdiArea() : nullptr) {
        const QSize livre = area->viewport()->size() - QSize(0, 1);
        moldura->resize(livre.expandedTo(moldura->minimumSizeHint()));
        moldura->move(0, 0);
    }
    // The first cell was made current before the grid had its size: show the grid from its left.
    grdProdutos->horizontalScrollBar()->setValue(0);
    grdProdutos->scrollTo(grdProdutos->currentIndex());
}

bool TfrmLicitacoes::event(QEvent* evento) {
    // Coming back to the program from another one.
    if (evento->type() == QEvent::WindowActivate)
        Aplicacao::executaProtegido([this] { FormActivate(); });
    return TfrmModelo::event(evento);
}

void TfrmLicitacoes::FormActivate() {
    // Nothing before the list is open, nor when a box of this screen closes.
    if (!mostrada_ || QApplication::activeModalWidget())
        return;
    // The current proposal stays on display, with what is being typed on it.
    qryLicitacao_->releia();
    mostraCabecalho();
}

void TfrmLicitacoes::mostraBancoAtual() {
    // A proposal an import replaced is read again once nothing typed on it is pending.
    if (desatualizada_ && mostrada_ && !digitando() && !QApplication::activeModalWidget()) {
        desatualizada_ = false;
        recarregaProposta();
        return;
    }
    FormActivate();
}

void TfrmLicitacoes::processoImportado() {
    desatualizada_ = true;
    mostraBancoAtual();
}

bool TfrmLicitacoes::digitando() const {
    return produtos_->itemPendente() || grdProdutos->editando() || tabReadequa->qryReadequa()->pendente() ||
           tabReadequa->grdReadequa->editando();
}

void TfrmLicitacoes::mostraCabecalho() {
    const CabecalhoProposta* cab = proposta_.aberta() ? &proposta_.cabecalho() : nullptr;
    cabecalho->mostra(cab, cab ? qryLicitacao_->fornecedor(cab->chave.cpfCnpj) : nullptr);
}

void TfrmLicitacoes::avisaNaBarra(const QString& texto) {
    // The frame's status bar shows it, as it shows the hints.
    QStatusTipEvent aviso(texto);
    QCoreApplication::sendEvent(this, &aviso);
}

bool TfrmLicitacoes::emPrimeiroPlano() const {
    if (!isVisible())
        return false;
    const auto* moldura = qobject_cast<const QMdiSubWindow*>(parentWidget());
    return !moldura || !moldura->mdiArea() || moldura->mdiArea()->activeSubWindow() == moldura;
}

QWidget* TfrmLicitacoes::gradeDaAba(int aba) const {
    return aba == 1 ? static_cast<QWidget*>(tabReadequa->grdReadequa) : grdProdutos;
}

void TfrmLicitacoes::alternaLotesItens() {
    if (pnlLote->isVisible() && !grdLotes->hasFocus())
        grdLotes->setFocus(Qt::ShortcutFocusReason);
    else
        gradeDaAba(pgcProdutos->currentIndex())->setFocus(Qt::ShortcutFocusReason);
}

bool TfrmLicitacoes::aceitaEnter(QWidget* foco) const {
    return qobject_cast<QAbstractButton*>(foco) != nullptr;
}

void TfrmLicitacoes::keyPressEvent(QKeyEvent* tecla) {
    // Enter presses the focused button (the bars' buttons take no Enter of their own).
    const bool ehEnter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    auto* botao = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (ehEnter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && botao &&
        isAncestorOf(botao) && botao->isEnabled()) {
        botao->click();
        return;
    }
    TfrmModelo::keyPressEvent(tecla);
}

int TfrmLicitacoes::loteAtual() const {
    if (!proposta_.aberta() || !proposta_.cabecalho().porLote() || lotes_->rowCount() == 0)
        return -1;
    return std::max(grdLotes->currentIndex().row(), 0);
}

void TfrmLicitacoes::postaProduto() {
    grdProdutos->confirmaEditor();
    try {
        produtos_->posta();
    } catch (const Erro&) {
        // The refusal may come from a supplier changed in the register: the header shows it.
        qryLicitacao_->releFornecedores();
        mostraCabecalho();
        throw;
    }
}

bool TfrmLicitacoes::gravaProduto() {
    if (!produtos_->itemPendente() && !grdProdutos->editando())
        return true;
    if (Aplicacao::executaProtegido([this] { postaProduto(); }))
        return true;
    focaRecusa();
    return false;
}

void TfrmLicitacoes::focaRecusa() {
    // Back on the refused item's cell, whatever was clicked.
    if (grdProdutos->isVisible()) {
        grdProdutos->setFocus();
        grdProdutos->scrollTo(grdProdutos->currentIndex());
    }
}

bool TfrmLicitacoes::gravaEdicoes() {
    return gravaProduto() && tabReadequa->gravaLinha();
}

void TfrmLicitacoes::cancelaProduto() {
    grdProdutos->descartaEditor();
    produtos_->cancela();
}

void TfrmLicitacoes::btnCloseClick() {
    // A refused item or line keeps the window open with what was typed.
    postaProduto();
    if (!tabReadequa->gravaLinha())
        return;
    TfrmModelo::btnCloseClick();
}

void TfrmLicitacoes::closeEvent(QCloseEvent* evento) {
    if (!gravaEdicoes()) {
        evento->ignore();
        return;
    }
    TfrmModelo::closeEvent(evento);
}

void TfrmLicitacoes::resizeEvent(QResizeEvent* evento) {
    TfrmModelo::resizeEvent(evento);
    pnlLegenda->acompanha(topoLegenda());
}

void TfrmLicitacoes::dtsMainDataChange() {
    TfrmModelo::dtsMainDataChange();
    const int posicao = qryLicitacao_->posicao();
    std::optional<ChaveProposta> chave;
    if (posicao >= 0)
        chave = qryLicitacao_->atual().chave;
    if (!mostrada_ || chave != aberta_ || (chave && !proposta_.aberta()))
        qryLicitacaoAfterScroll();
}

void TfrmLicitacoes::qryLicitacaoAfterScroll() {
    const int posicao = qryLicitacao_->posicao();
    mostrada_ = true;
    aberta_.reset();
    if (posicao >= 0) {
        aberta_ = qryLicitacao_->atual().chave;
        proposta_.abre(*aberta_);
    } else {
        proposta_.abre(ChaveProposta{}); // nothing to show
    }
    filtroProdutos_.clear();
    pgcProdutos->setTabVisible(1, false);
    btnImportarXML->hide();

    const bool porLote = proposta_.aberta() && proposta_.cabecalho().porLote();
    lotes_->recarrega();
    pnlLote->setVisible(porLote);
    pnlLote->setEnabled(porLote);
    if (porLote) {
        btnImportarXML->show();
        if (lotes_->rowCount() > 0)
            grdLotes->setCurrentIndex(lotes_->index(0, 0));
        mostraAbaReadequacao();
    }
    // The columns first: the cursor goes to the value column that shows.
    aplicaColunas();
    mostraItens();
    mostraLinhasReadequacao();
    mostraCabecalho();
    // What to do first on an empty screen; a filter that finds nothing is another matter.
    lblSemPropostas->setVisible(qryLicitacao_->quantidade() == 0 && qryLicitacao_->filtro().isEmpty());
    QStringList dica = {
        QStringLiteral("Digite o valor unitário (ou o desconto) e Enter grava e vai ao próximo "
                       "item"),
        QStringLiteral("Esc desfaz o item"), QStringLiteral("Ctrl+F procura um item")};
    if (porLote)
        dica << QStringLiteral("F6 vai aos lotes");
    grdProdutos->setStatusTip(dica.join(QStringLiteral("; ")) + u'.');
    atualizaTotal();
    escolheMenuImprimir();
    atualizaBotoesRodape();
    // Ready to type the first price; a screen behind another child window (read again after an
    // import there) does not take the focus from it.
    if (emPrimeiroPlano())
        grdProdutos->setFocus();
}

void TfrmLicitacoes::aplicaColunas() {
    ColunasVisiveis v;
    if (proposta_.aberta())
        v = VisibilidadeColunas(proposta_.cabecalho());
    const QList<std::pair<int, bool>> produtos = {
        {Col::CotaProduto, v.cota},      {Col::TipoCotaDescr, v.cota},    {Col::PercDesc, v.descontoItem},
        {Col::TipoProp, v.descontoItem}, {Col::VlrRef, v.referenciaItem}, {Col::RefTotal, v.referenciaItem},
        {Col::CodGgrem, v.ggrem},
    };
    for (const auto& [coluna, visivel] : produtos)
        grdProdutos->setColumnHidden(coluna, !visivel);
    const QList<std::pair<int, bool>> lotes = {
        {ModeloLotes::TipoCota, v.cota},
        {ModeloLotes::VlrRef, v.referenciaLote},
        {ModeloLotes::PercDesc, v.descontoLote},
        {ModeloLotes::TipoProp, v.descontoLote},
    };
    for (const auto& [coluna, visivel] : lotes)
        grdLotes->setColumnHidden(coluna, !visivel);
}

// The items of the proposal (item process) or of the current lot, as the filter lets through.
void TfrmLicitacoes::mostraItens() {
    std::vector<size_t> itens;
    if (proposta_.aberta()) {
        const int lote = loteAtual();
        if (proposta_.cabecalho().porLote()) {
            if (lote >= 0)
                itens = proposta_.itensDoLote(size_t(lote));
        } else if (proposta_.cabecalho().porItem()) {
            itens.resize(proposta_.itens().size());
            for (size_t i = 0; i < itens.size(); ++i)
                itens[i] = i;
        }
    }
    if (!filtroProdutos_.isEmpty())
        std::erase_if(itens, [this](size_t i) {
            return !proposta_.itens()[i].descProduto.contains(filtroProdutos_, Qt::CaseInsensitive);
        });
    produtos_->mostra(std::move(itens));
    grdProdutos->horizontalScrollBar()->setValue(0);
    if (produtos_->rowCount() > 0)
        grdProdutos->setCurrentIndex(produtos_->index(0, colunaDeValor(0)));
    dtsProdutosDataChange();
}

void TfrmLicitacoes::dtsLoteDataChange() {
    mostraItens();
    mostraLinhasReadequacao();
    atualizaTotal();
}

void TfrmLicitacoes::mostraLinhasReadequacao() {
    const int lote = loteAtual();
    tabReadequa->mostra(aberta_, lote >= 0 ? proposta_.proposta().lotes[size_t(lote)].nroLote : 0);
}

void TfrmLicitacoes::tbProdutosAfterPost(size_t item) {
    qryLicitacao_->marcaNaoExportada();
    if (const std::optional<size_t> lote = proposta_.loteDoItem(item))
        lotes_->atualizaLote(int(*lote));
    atualizaTotal();
}

void TfrmLicitacoes::atualizaTotal() {
    const double total = proposta_.aberta() ? proposta_.total().paraDouble() : 0;
    edtTotal->setText(FormataNumero(total, QStringLiteral("###,##0.00")));
}

void TfrmLicitacoes::dtsProdutosDataChange() {
    const int linha = grdProdutos->currentIndex().row();
    navProdutos->atualiza(linha, produtos_->rowCount(), produtos_->itemPendente().has_value());
    memDetalhe->setPlainText(linha >= 0 && linha < produtos_->rowCount()
                                 ? proposta_.itens()[produtos_->item(linha)].detProduto
                                 : QString());
}

void TfrmLicitacoes::atualizaBotoesRodape() {
    const bool aberta = proposta_.aberta();
    btnExportarXML->setEnabled(aberta);
    btnImprimir->setEnabled(aberta);
}

void TfrmLicitacoes::criaMenusImprimir() {
    popDetalhamento = new QMenu(this);
    popDetalhamento->setObjectName(QStringLiteral("popDetalhamento"));
    popDetalhamentoCotas = new QMenu(this);
    popDetalhamentoCotas->setObjectName(QStringLiteral("popDetalhamentoCotas"));
    auto item = [this](QMenu* menu, const QString& texto, const QString& nome, bool detalhe, bool cota) {
        QAction* acao = menu->addAction(texto);
        acao->setObjectName(nome);
        connect(acao, &QAction::triggered, this,
                Protegido([this, detalhe, cota] { ImprimeProposta(detalhe, cota); }));
    };
    const QString com = QStringLiteral("Com Detalhamento do Produto");
    const QString sem = QStringLiteral("Sem Detalhamento do Produto");
    item(popDetalhamento, com, QStringLiteral("ComDetalhamentodoProduto1"), true, true);
    item(popDetalhamento, sem, QStringLiteral("SemDetalhamentodoProduto1"), false, true);
    QMenu* comCotas = popDetalhamentoCotas->addMenu(com);
    item(comCotas, QStringLiteral("Sem Cota Principal"), QStringLiteral("mnuDetalheSemCotaPrincipal"), true,
         false);
    item(comCotas, QStringLiteral("Com Cota Principal"), QStringLiteral("mnuComCotaPrincipal"), true, true);
    QMenu* semCotas = popDetalhamentoCotas->addMenu(sem);
    item(semCotas, QStringLiteral("Sem Cota Principal"), QStringLiteral("mnuSemDetalheSemCotaPrincipal"),
         false, false);
    item(semCotas, QStringLiteral("Com Cota Principal"), QStringLiteral("mnuSemDetalheComCotaPrincipal"),
         false, true);
    menuImprimir_ = popDetalhamento;
}

void TfrmLicitacoes::escolheMenuImprimir() {
    const CabecalhoProposta* cab = proposta_.aberta() ? &proposta_.cabecalho() : nullptr;
    const bool cotas =
        cab && cab->diferenciada() && cab->chave.municipio == kMunicipioCotaPrincipal && cab->porItem();
    menuImprimir_ = cotas ? popDetalhamentoCotas : popDetalhamento;
}

void TfrmLicitacoes::btnExportarXMLClick() {
    exporta([](const FieldCipher& cifra, ProgressoExportacao& progresso, const ChaveProposta& chave) {
        return ExportaProposta(BancoOfertix(), cifra, Aplicacao::prompter(), progresso).executa(chave);
    });
}

void TfrmLicitacoes::btnExportReadequaClick() {
    exporta([](const FieldCipher& cifra, ProgressoExportacao& progresso, const ChaveProposta& chave) {
        return ExportaReadequacao(BancoOfertix(), cifra, Aplicacao::prompter(), progresso).executa(chave);
    });
}

void TfrmLicitacoes::exporta(const Exportacao& exportacao) {
    if (!gravaEdicoes() || qryLicitacao_->posicao() < 0)
        return;
    const ChaveProposta chave = qryLicitacao_->atual().chave;
    const FieldCipher cifra = CifraConfigurada(Aplicacao::pastaDados());
    ProgressoExportacaoTela progresso(this);
    const ResultadoExportacao resultado = exportacao(cifra, progresso, chave);
    if (resultado.fim == FimExportacao::Concluida)
        avisaNaBarra(QStringLiteral("Arquivo gravado: %1").arg(QDir::toNativeSeparators(resultado.arquivo)));
    // The same proposal read again: its counter, its export marks and its brand rows.
    if (resultado.tabelasMudaram())
        recarregaProposta();
    if (resultado.voltaAoPrimeiroItem() && produtos_->rowCount() > 0) {
        grdProdutos->vaiPara(produtos_->index(0, colunaDeValor(0)));
        grdProdutos->scrollTo(grdProdutos->currentIndex());
    }
}

void TfrmLicitacoes::mostraAbaReadequacao() {
    const bool linhas = aberta_ && proposta_.aberta() && proposta_.cabecalho().porLote() &&
                        ContaReadequacao(BancoOfertix(), *aberta_) > 0;
    pgcProdutos->setTabVisible(1, linhas);
}

void TfrmLicitacoes::pgcProdutosChange(int aba) {
    // Leaving a tab saves what was typed on it; a refusal brings the user back to it.
    const int anterior = abaAtual_;
    abaAtual_ = aba;
    if (anterior == aba)
        return;
    if (pgcProdutos->isTabVisible(anterior) &&
        !(anterior == 0 ? gravaProduto() : tabReadequa->gravaLinha())) {
        pgcProdutos->setCurrentIndex(anterior);
        gradeDaAba(anterior)->setFocus();
        return;
    }
    if (aba == 1)
        tabReadequa->AtualizaRodapeReadequacao();
    // Ready to type on the tab's grid.
    if (isVisible())
        gradeDaAba(aba)->setFocus();
}

void TfrmLicitacoes::mudaAba(int passo) {
    const int abas = pgcProdutos->count();
    for (int a = pgcProdutos->currentIndex() + passo; a >= 0 && a < abas; a += passo)
        if (pgcProdutos->isTabVisible(a)) {
            pgcProdutos->setCurrentIndex(a);
            return;
        }
}

void TfrmLicitacoes::mostraProposta(const ChaveProposta& chave) {
    // The list is read again: the proposal may be hidden by a filter, and its lots changed.
    qryLicitacao_->filtra({});
    qryLicitacao_->vaiParaChave(chave);
    qryLicitacaoAfterScroll();
}

void TfrmLicitacoes::recarregaProposta() {
    const int lote = grdLotes->currentIndex().row();
    const int aba = pgcProdutos->currentIndex();
    qryLicitacao_->releia();
    qryLicitacaoAfterScroll();
    if (lote > 0 && lote < lotes_->rowCount())
        grdLotes->vaiPara(lotes_->index(lote, 0));
    if (pgcProdutos->isTabVisible(aba))
        pgcProdutos->setCurrentIndex(aba);
}

void TfrmLicitacoes::btnImportarXMLClick() {
    if (!gravaEdicoes())
        return;
    pgcRodape->setCurrentIndex(kPaginaImport);
    pbImportacaoXML->setValue(0);
    // Whatever happens, the total is shown again, and the tab when the proposal has lines.
    struct Fim {
        TfrmLicitacoes* tela;
        ~Fim() {
            tela->pgcRodape->setCurrentIndex(kPaginaTotal);
            Aplicacao::executaProtegido([this] { tela->mostraAbaReadequacao(); });
        }
    } fim{this};
    const QString arquivo = Aplicacao::prompter().chooseOpenFile(
        QStringLiteral("Informe o arquivo XML para readequação"), QStringLiteral("XML Document (*.xml)"));
    if (arquivo.isEmpty())
        return;
    ProgressoImportacao progresso(ObservadorProgressoTela(lblAcao, pbImportacaoXML));
    const ResultadoImportacaoReadequacao resultado =
        ImportaReadequacao(BancoOfertix(), Aplicacao::prompter(), progresso).executa(arquivo);
    if (!resultado.proposta)
        return;
    mostraProposta(*resultado.proposta);
    // Where the new unit values are typed.
    if (resultado.fim == FimImportacaoReadequacao::Importada) {
        mostraAbaReadequacao();
        if (pgcProdutos->isTabVisible(1))
            pgcProdutos->setCurrentIndex(1);
    }
}

void TfrmLicitacoes::btnImprimirClick() {
    // At the mouse, as a pop-up menu; from the keyboard the mouse may be anywhere, so then
    // under the button.
    const QPoint cursor = QCursor::pos();
    const bool sobreBotao = btnImprimir->rect().contains(btnImprimir->mapFromGlobal(cursor));
    menuImprimir_->popup(sobreBotao ? cursor : btnImprimir->mapToGlobal(QPoint(0, btnImprimir->height())));
    // Enter takes the first entry at once.
    menuImprimir_->setActiveAction(menuImprimir_->actions().value(0));
}

void TfrmLicitacoes::ImprimeProposta(bool detalhe, bool cotaPrincipal) {
    if (!gravaProduto() || qryLicitacao_->posicao() < 0)
        return;
    const ChaveProposta chave = qryLicitacao_->atual().chave;
    btnImprimir->setEnabled(false);
    struct Reabilita {
        TfrmLicitacoes* tela;
        ~Reabilita() { tela->atualizaBotoesRodape(); }
    } reabilita{this};
    ImprimePropostaTela(this, chave, detalhe, cotaPrincipal);
}

int TfrmLicitacoes::colunaDeValor(int linha) const {
    const int coluna = produtos_->colunaDeValor(linha);
    return grdProdutos->isColumnHidden(coluna) ? int(Col::VlrUnt) : coluna;
}

void TfrmLicitacoes::vaiParaLinha(int linha) {
    if (produtos_->rowCount() == 0)
        return;
    linha = std::clamp(linha, 0, produtos_->rowCount() - 1);
    const int coluna = std::max(grdProdutos->currentIndex().column(), 0);
    grdProdutos->vaiPara(produtos_->index(linha, coluna));
}

// Enter: after a price or a discount, saves and goes to the next item's value; elsewhere goes
// to the next cell, and from the last one to the next item's value.
void TfrmLicitacoes::grdProdutosEnter() {
    const QModelIndex atual = grdProdutos->currentIndex();
    if (!atual.isValid())
        return;
    const int linha = atual.row();
    int coluna = atual.column();
    if (coluna != Col::VlrUnt && coluna != Col::PercDesc) {
        for (int c = coluna + 1; c < ModeloProdutos::kColunas; ++c)
            if (!grdProdutos->isColumnHidden(c)) {
                grdProdutos->vaiPara(produtos_->index(linha, c));
                return;
            }
    }
    if (linha + 1 < produtos_->rowCount()) {
        grdProdutos->vaiPara(produtos_->index(linha + 1, colunaDeValor(linha + 1)));
        return;
    }
    // The last item: saved where it is, since no row is ever added.
    postaProduto();
}

bool TfrmLicitacoes::mostraItem(size_t item) {
    if (const std::optional<size_t> lote = proposta_.loteDoItem(item);
        lote && proposta_.cabecalho().porLote() && int(*lote) != loteAtual()) {
        if (!grdLotes->vaiPara(lotes_->index(int(*lote), 0)))
            return false;
    }
    if (produtos_->linhaDoItem(item) < 0 && !filtroProdutos_.isEmpty()) {
        if (!gravaProduto())
            return false;
        filtroProdutos_.clear();
        mostraItens();
    }
    const int linha = produtos_->linhaDoItem(item);
    if (linha < 0)
        return false;
    const bool foi = grdProdutos->vaiPara(produtos_->index(linha, colunaDeValor(linha)));
    grdProdutos->scrollTo(grdProdutos->currentIndex());
    grdProdutos->setFocus();
    return foi;
}

bool TfrmLicitacoes::procuraProduto(const QString& texto) {
    const QString procurado = texto.trimmed();
    if (procurado.isEmpty() || !proposta_.aberta())
        return false;
    std::optional<size_t> achado = proposta_.procuraItem(procurado);
    if (!achado) {
        const size_t n = proposta_.itens().size();
        const int linha = grdProdutos->currentIndex().row();
        const size_t inicio = linha >= 0 ? produtos_->item(linha) : n - 1;
        for (size_t passo = 1; passo <= n && !achado; ++passo) {
            const size_t i = (inicio + passo) % n;
            if (proposta_.itens()[i].descProduto.contains(procurado, Qt::CaseInsensitive))
                achado = i;
        }
    }
    return achado && mostraItem(*achado);
}

bool TfrmLicitacoes::procuraProposta(const QString& texto) {
    const int achada = qryLicitacao_->procura(texto);
    if (achada < 0)
        return false;
    qryLicitacao_->vaiPara(achada);
    return qryLicitacao_->posicao() == achada;
}

void TfrmLicitacoes::filtraProdutos(const QString& texto) {
    if (!gravaProduto())
        return;
    filtroProdutos_ = texto.trimmed();
    mostraItens();
}

void TfrmLicitacoes::btnInfoCotasClick() {
    pnlLegenda->alterna(btnInfoCotas->mapTo(this, QPoint(0, 0)).x(), topoLegenda());
}

int TfrmLicitacoes::topoLegenda() const {
    const QWidget* rodape = pgcRodape->parentWidget();
    return height() - pnlLegenda->height() - rodape->height() - 32;
}

// The text of a search or a filter; nothing when the user gave up.
std::optional<QString> TfrmLicitacoes::perguntaTexto(const QString& titulo, const QString& rotulo,
                                                     const QString& inicial) {
    bool ok = false;
    const QString texto = QInputDialog::getText(this, titulo, rotulo, QLineEdit::Normal, inicial, &ok);
    return ok ? std::optional(texto) : std::nullopt;
}

void TfrmLicitacoes::pedeProcuraProduto() {
    // The item being typed is saved before the cursor goes anywhere.
    if (!gravaProduto())
        return;
    const std::optional<QString> texto =
        perguntaTexto(QStringLiteral("Procurar Item"), QStringLiteral("Número do item ou texto do produto:"));
    if (texto && !texto->trimmed().isEmpty() && !procuraProduto(*texto))
        Aplicacao::prompter().info(QStringLiteral("Nenhum item encontrado."));
}

void TfrmLicitacoes::pedeFiltroProdutos() {
    if (const std::optional<QString> texto = perguntaTexto(
            QStringLiteral("Filtrar Itens"),
            QStringLiteral("Mostrar os itens cujo produto contém (vazio: todos):"), filtroProdutos_))
        filtraProdutos(*texto);
}

void TfrmLicitacoes::pedeProcuraProposta() {
    const std::optional<QString> texto = perguntaTexto(
        QStringLiteral("Procurar Proposta"), QStringLiteral("Número do processo, entidade ou fornecedor:"));
    if (texto && !texto->trimmed().isEmpty() && !procuraProposta(*texto))
        Aplicacao::prompter().info(QStringLiteral("Nenhuma proposta encontrada."));
}

void TfrmLicitacoes::pedeFiltroProposta() {
    if (const std::optional<QString> texto = perguntaTexto(
            QStringLiteral("Filtrar Propostas"),
            QStringLiteral("Mostrar as propostas do processo, entidade ou fornecedor (vazio: todas):"),
            qryLicitacao_->filtro()))
        qryLicitacao_->filtra(*texto);
}
