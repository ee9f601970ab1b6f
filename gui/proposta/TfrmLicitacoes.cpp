/*
 * Drives the proposal typing window. It holds a list of proposals (qryLicitacao_) whose current
 * entry is opened into proposta_, whose lots and items feed two grids through ModeloLotes,
 * ModeloProdutos and a description filter, plus a readjustment tab, a detail box and a footer with
 * export, check, print, sheet and import actions. Moving in the list reaches dtsMainDataChange,
 * which reopens the document in qryLicitacaoAfterScroll, and the document's signals then refresh
 * the header, total and buttons. Most actions first call gravaEdicoes, which saves the item and
 * readjustment line being typed and stops the action when either is refused. Reloads after an
 * import are put off through desatualizada_ until nothing is being typed.
 */
#include "gui/proposta/TfrmLicitacoes.h"

#include "core/Erro.h"
#include "core/FieldCipher.h"
#include "core/FormataNumero.h"
#include "core/Prompter.h"
#include "data/Ajuda.h"
#include "data/PastaDados.h"
#include "gui/AcaoProtegida.h"
#include "gui/Aplicacao.h"
#include "gui/ImprimePropostaTela.h"
#include "gui/NomeiaControles.h"
#include "gui/ProgressoExportacaoTela.h"
#include "gui/ProgressoImportacaoTela.h"
#include "gui/proposta/AbaReadequacao.h"
#include "gui/proposta/AcoesPlanilha.h"
#include "gui/proposta/BarraSugestoes.h"
#include "gui/proposta/BarraTitulo.h"
#include "gui/proposta/CabecalhoLicitacao.h"
#include "gui/proposta/ConjuntoPropostas.h"
#include "gui/proposta/DelegadoProdutos.h"
#include "gui/proposta/DigitacaoGrade.h"
#include "gui/proposta/FiltroDescricao.h"
#include "gui/proposta/GradeProposta.h"
#include "gui/proposta/LegendaCotas.h"
#include "gui/proposta/ListaConferencia.h"
#include "gui/proposta/ModeloLotes.h"
#include "gui/proposta/ModeloProdutos.h"
#include "gui/proposta/NavegadorGrade.h"
#include "services/ConfereProposta.h"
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
// Passed to both models' defineCores as their last colour.
const QColor kCorAcimaReferencia(255, 190, 170);

// The same hint goes to the tooltip and to the status tip, so the frame's status bar shows it on
// hover as well.
QPushButton* botao(const QString& legenda, const QString& dica) {
    auto* b = new QPushButton(legenda);
    b->setStatusTip(dica);
    b->setToolTip(dica);
    return b;
}

// Collects largura(c) for each column c from 0 to colunas-1, in column order; with colunas 0 the
// list is empty.
QList<int> larguras(int colunas, int (*largura)(int)) {
    QList<int> l;
    for (int c = 0; c < colunas; ++c)
        l << largura(c);
    return l;
}

} // namespace

// sugestoes_ and both models take proposta_, the list and marcas_ take the database, and the
// filter wraps produtos_ and matches on its DescProduto column.
TfrmLicitacoes::TfrmLicitacoes(const QSqlDatabase& db, Prompter& prompter, QWidget* parent)
    : TfrmModelo(prompter, parent), db_(db), proposta_(db), sugestoes_(proposta_), marcas_(db),
      qryLicitacao_(new ConjuntoPropostas(db, this)), produtos_(new ModeloProdutos(proposta_, this)),
      filtroProdutos_(new FiltroDescricao(produtos_, ModeloProdutos::DescProduto, this)),
      lotes_(new ModeloLotes(proposta_, this)) {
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

    // The page is stacked top to bottom: header, empty-list notice, lots, items and footer; only
    // the items get stretch 1, so they take the spare height.
    cabecalho_ = new CabecalhoLicitacao;
    auto* layout = new QVBoxLayout(pnfForm());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(cabecalho_);
    layout->addWidget(criaAvisoSemPropostas());
    layout->addWidget(criaLotes());
    layout->addWidget(criaProdutos(), 1);
    layout->addWidget(criaRodape());

    // The legend is a child of the window but not of the layout: resizeEvent and btnInfoCotasClick
    // place it through topoLegenda.
    pnlLegenda_ = new LegendaCotas(this);

    // Colours are taken from the window's palette once, at construction.
    const QPalette cores = palette();
    produtos_->defineCores(cores.color(QPalette::Base), cores.color(QPalette::Window), kCorAcimaReferencia);
    produtos_->defineSugestoes(&sugestoes_);
    lotes_->defineCores(cores.color(QPalette::Window), kCorAcimaReferencia);

    // The base class navigator moves through this list; its search and filter buttons open this
    // screen's own dialogs.
    defineConjunto(qryLicitacao_);
    defineProcura([this] { pedeProcuraProposta(); });
    defineFiltro([this] { pedeFiltroProposta(); });
    // Leaving a proposal saves the item and the readjustment line being typed; a refusal, already
    // shown, stops the move.
    qryLicitacao_->defineAntesDeMover([this] {
        if (!gravaEdicoes())
            throw OperacaoAbortada();
    });
    ligaProposta();

    // Ctrl+F finds an item here; proposals are found with the navigator's search.
    atalhoProcura()->setEnabled(false);
    auto* procura = new QShortcut(QKeySequence::Find, this);
    procura->setContext(Qt::WidgetWithChildrenShortcut);
    // On the readjustment tab it finds a line of the lot.
    connect(procura, &QShortcut::activated, this, Protegido(prompter, [this] {
                // Index 1 is the readjustment tab, the second one added in criaProdutos.
                if (pgcProdutos_->currentIndex() == 1)
                    tabReadequa_->pedeProcura();
                else
                    pedeProcuraProduto();
            }));

    // Ctrl+PgDn and Ctrl+PgUp go from tab to tab below the lots, from the keyboard.
    for (const auto& [tecla, passo] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* troca = new QShortcut(tecla, this);
        // With WidgetWithChildrenShortcut the key only fires while focus is inside this window, so
        // other child windows of the frame keep it.
        troca->setContext(Qt::WidgetWithChildrenShortcut);
        // passo is captured by value, so each of the two shortcuts keeps its own step.
        connect(troca, &QShortcut::activated, this, Protegido(prompter, [this, passo] { mudaAba(passo); }));
    }
    // F7 takes the current item's suggestion and goes to the next item.
    auto* sugestao = new QShortcut(QKeySequence(Qt::Key_F7), this);
    sugestao->setContext(Qt::WidgetWithChildrenShortcut);
    connect(sugestao, &QShortcut::activated, this, Protegido(prompter, [this] { usaSugestao(); }));
    // F6 goes from the lots to the items and back, as the grids' hints say.
    auto* lotesItens = new QShortcut(QKeySequence(Qt::Key_F6), this);
    lotesItens->setContext(Qt::WidgetWithChildrenShortcut);
    connect(lotesItens, &QShortcut::activated, this, Protegido(prompter, [this] { alternaLotesItens(); }));

    // The sheet buttons belong to planilha_, which is only made in criaRodape, so naming has to
    // come after the layout is built.
    NomeiaControles({{"cabecalho", cabecalho_},
                     {"pnlLote", pnlLote_},
                     {"lblLote", lblLote_},
                     {"grdLotes", grdLotes_},
                     {"pgcProdutos", pgcProdutos_},
                     {"tabProdutos", tabProdutos_},
                     {"tabReadequa", tabReadequa_},
                     {"navProdutos", navProdutos_},
                     {"grdProdutos", grdProdutos_},
                     {"memDetalhe", memDetalhe_},
                     {"btnExportarXML", btnExportarXML_},
                     {"btnConferir", btnConferir_},
                     {"btnImprimir", btnImprimir_},
                     {"btnInfoCotas", btnInfoCotas_},
                     {"btnImportarXML", btnImportarXML_},
                     {"btnExportarPlanilha", planilha_->btnExportar()},
                     {"btnImportarPlanilha", planilha_->btnImportar()},
                     {"pgcRodape", pgcRodape_},
                     {"edtTotal", edtTotal_},
                     {"lblAcao", lblAcao_},
                     {"pbImportacaoXML", pbImportacaoXML_}});
    setMinimumSize(760, 520);
    resize(1000, 660);
}

TfrmLicitacoes::~TfrmLicitacoes() {
    // The grids, their models and delegate read proposta_ and marcas_, which are gone before the
    // base class deletes the children. An editor still open then loses the focus as the window
    // goes and would hand its text to the missing proposal: it is dropped (closing the window
    // already saved or refused it), and what reads the members goes while they are still here.
    grdProdutos_->descartaEditor();
    tabReadequa_->grade()->descartaEditor();
    // Tearing the tabs down changes the current tab; nothing of this window may hear it.
    disconnect(pgcProdutos_, nullptr, this, nullptr);
    // The views go before the filter, and the filter before produtos_, so no grid is left showing
    // a model that is already deleted.
    delete grdProdutos_;
    delete grdLotes_;
    delete tabReadequa_;
    delete filtroProdutos_;
    delete produtos_;
    delete lotes_;
}

void TfrmLicitacoes::ligaProposta() {
    // The models of the grids hear the document first (they were made before this screen asks);
    // the screen then shows the rest of what changed.
    connect(&proposta_, &ModeloProposta::recarregada, this,
            Protegido(prompter(), [this] { propostaRecarregada(); }));
    // The findings on display name items of the proposal by position: they are taken again.
    connect(&proposta_, &ModeloProposta::recarregada, this, Protegido(prompter(), [this] {
        // Only a check list already on screen is refreshed, and only while a proposal is open.
        if (conferencia_->isVisible() && proposta_.aberta())
            conferencia_->mostra(ConfereProposta(proposta_));
    }));
    // Each saved item marks the list entry as not exported and recomputes the footer total.
    connect(&proposta_, &ModeloProposta::itemGravado, this, [this] {
        qryLicitacao_->marcaNaoExportada();
        atualizaTotal();
    });
}

QWidget* TfrmLicitacoes::criaAvisoSemPropostas() {
    // Shown only when the list is empty and unfiltered (see qryLicitacaoAfterScroll); it starts
    // hidden and uses the tooltip colours of its palette.
    lblSemPropostas_ = new QLabel(kTextoSemPropostas);
    lblSemPropostas_->setObjectName(QStringLiteral("lblSemPropostas"));
    lblSemPropostas_->setWordWrap(true);
    lblSemPropostas_->setMargin(10);
    lblSemPropostas_->setAutoFillBackground(true);
    QPalette cores = lblSemPropostas_->palette();
    cores.setColor(QPalette::Window, cores.color(QPalette::ToolTipBase));
    cores.setColor(QPalette::WindowText, cores.color(QPalette::ToolTipText));
    lblSemPropostas_->setPalette(cores);
    QFont negrito = lblSemPropostas_->font();
    negrito.setBold(true);
    lblSemPropostas_->setFont(negrito);
    lblSemPropostas_->hide();
    return lblSemPropostas_;
}

QWidget* TfrmLicitacoes::criaLotes() {
    pnlLote_ = new QWidget;
    auto* layout = new QVBoxLayout(pnlLote_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    lblLote_ = new BarraTitulo(QStringLiteral("Lote"));
    grdLotes_ = new GradeProposta;
    grdLotes_->defineModelo(lotes_);
    // The lots are only chosen here, never typed, and a click takes the whole row.
    grdLotes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLotes_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLotes_->defineLarguras(
        larguras(ModeloLotes::kColunas, [](int c) { return ModeloLotes::largura(ModeloLotes::Coluna(c)); }));
    grdLotes_->setStatusTip(
        QStringLiteral("Lotes do processo: escolha o lote para digitar os preços dos seus itens; F6 vai aos "
                       "itens."));
    // Header plus kLinhasLotes rows plus both frame edges plus 2: with a 24-pixel header, 22-pixel
    // rows and a 1-pixel frame that is 24 + 88 + 2 + 2 = 116.
    grdLotes_->setFixedHeight(grdLotes_->horizontalHeader()->sizeHint().height() +
                              kLinhasLotes * grdLotes_->verticalHeader()->defaultSectionSize() +
                              2 * grdLotes_->frameWidth() + 2);
    // The selection's guard is gravaEdicoes, so what is typed is saved before the current lot
    // changes; the row change then reloads the lot's items and readjustment lines.
    grdLotes_->selecao()->defineGuarda([this] { return gravaEdicoes(); });
    connect(grdLotes_->selecao(), &QItemSelectionModel::currentRowChanged, this,
            Protegido(prompter(), [this] { dtsLoteDataChange(); }));
    layout->addWidget(lblLote_);
    layout->addWidget(grdLotes_);
    return pnlLote_;
}

QWidget* TfrmLicitacoes::criaProdutos() {
    pgcProdutos_ = new QTabWidget;
    tabProdutos_ = new QWidget;
    tabReadequa_ = new AbaReadequacao(proposta_, prompter());
    pgcProdutos_->addTab(tabProdutos_, QStringLiteral("  Produtos  "));
    pgcProdutos_->addTab(tabReadequa_, AbaReadequacao::kTitulo);
    // The readjustment tab starts hidden; mostraAbaReadequacao shows it only for a per-lot
    // proposal that has readjustment lines.
    pgcProdutos_->setTabVisible(1, false);
    // currentChanged carries the new index, so this handler wraps it itself instead of using
    // Protegido, and the inner lambda captures the index by reference.
    connect(pgcProdutos_, &QTabWidget::currentChanged, this,
            [this](int aba) { ExecutaProtegido(prompter(), [&] { pgcProdutosChange(aba); }); });
    connect(tabReadequa_, &AbaReadequacao::exportar, this,
            Protegido(prompter(), [this] { btnExportReadequaClick(); }));

    navProdutos_ = new NavegadorGrade(NavegadorGrade::kStatusItens);
    // The bar gets two callbacks: the document index of the current item, or nullopt when no cell
    // is current, and gravaProduto.
    barraSugestoes_ = new BarraSugestoes(sugestoes_, prompter(),
                                         {[this]() -> std::optional<size_t> {
                                              const QModelIndex atual = grdProdutos_->currentIndex();
                                              return atual.isValid() ? std::optional(itemDaLinha(atual.row()))
                                                                     : std::nullopt;
                                          },
                                          [this] { return gravaProduto(); }});
    connect(barraSugestoes_, &BarraSugestoes::aviso, this,
            [this](const QString& texto) { avisaNaBarra(texto); });
    auto* barraProdutos = new QHBoxLayout;
    barraProdutos->setContentsMargins(0, 0, 0, 0);
    barraProdutos->addWidget(navProdutos_);
    barraProdutos->addWidget(barraSugestoes_, 1);
    grdProdutos_ = new GradeProposta;
    grdProdutos_->defineModelo(filtroProdutos_);
    // The delegate asks marcas_ for its list through the callback each time it needs it, instead
    // of keeping a copy.
    auto* delegado = new DelegadoProdutos([this] { return marcas_.lista(); }, grdProdutos_);
    grdProdutos_->setItemDelegate(delegado);
    grdProdutos_->defineLarguras(larguras(
        ModeloProdutos::kColunas, [](int c) { return ModeloProdutos::largura(ModeloProdutos::Coluna(c)); }));
    memDetalhe_ = new QPlainTextEdit;
    memDetalhe_->setReadOnly(true);
    memDetalhe_->setFocusPolicy(Qt::ClickFocus);
    memDetalhe_->setStatusTip(QStringLiteral("Descrição detalhada do produto do item atual."));
    // Room for three text lines plus 10 pixels.
    memDetalhe_->setFixedHeight(memDetalhe_->fontMetrics().lineSpacing() * 3 + 10);

    auto* layout = new QVBoxLayout(tabProdutos_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(barraProdutos);
    layout->addWidget(grdProdutos_, 1);
    layout->addWidget(new BarraTitulo(QStringLiteral("Descrição Detalhada do Produto")));
    layout->addWidget(memDetalhe_);
    // The typing helper gets three callbacks, in order: Enter on the grid, search and filter.
    digitacao_ = new DigitacaoGrade(
        grdProdutos_, delegado, navProdutos_, produtos_, prompter(),
        {[this] { grdProdutosEnter(); }, [this] { pedeProcuraProduto(); }, [this] { pedeFiltroProdutos(); }});
    // The refusal may come from a supplier changed in the register: the header shows it.
    digitacao_->defineAoRecusar([this] {
        qryLicitacao_->releFornecedores();
        mostraCabecalho();
    });
    // Each change reported by the typing helper refreshes the detail box, so it follows the
    // cursor.
    connect(digitacao_, &DigitacaoGrade::mudou, this, [this] { mostraDetalhe(); });
    connect(delegado, &DelegadoProdutos::marcaNaoCadastrada, this, [this](const QString& marca) {
        avisaNaBarra(QStringLiteral("Marca não cadastrada: %1 (Cadastros ▸ Marcas)").arg(marca));
    });
    return pgcProdutos_;
}

QWidget* TfrmLicitacoes::criaRodape() {
    btnExportarXML_ =
        botao(QStringLiteral("&Exportar Proposta"),
              QStringLiteral("Clique aqui para iniciar a exportação da proposta para arquivo XML."));
    btnConferir_ =
        botao(QStringLiteral("Con&ferir Proposta"),
              QStringLiteral("Lista o que pode tirar a proposta da disputa: itens sem valor, acima "
                             "da referência, sem marca..."));
    btnImprimir_ =
        botao(QStringLiteral("Im&primir Proposta"), QStringLiteral("Clique aqui para imprimir a proposta."));
    btnInfoCotas_ = botao(QStringLiteral("Tipos de C&otas"),
                          QStringLiteral("Mostra ou esconde o que significa cada tipo de cota."));
    btnImportarXML_ = botao(QStringLiteral("&Importar Arquivo Readequação"),
                            QStringLiteral("Escolher arquivo para readequção dos itens do lote"));
    // Click focus only: Tab passes over this button.
    btnImportarXML_->setFocusPolicy(Qt::ClickFocus);
    connect(btnInfoCotas_, &QPushButton::clicked, this,
            Protegido(prompter(), [this] { btnInfoCotasClick(); }));
    connect(btnExportarXML_, &QPushButton::clicked, this,
            Protegido(prompter(), [this] { btnExportarXMLClick(); }));
    connect(btnImprimir_, &QPushButton::clicked, this, Protegido(prompter(), [this] { btnImprimirClick(); }));
    // Saving first lets the check see what was just typed; with no proposal open nothing is
    // checked.
    connect(btnConferir_, &QPushButton::clicked, this, Protegido(prompter(), [this] {
                if (gravaEdicoes() && proposta_.aberta())
                    conferencia_->mostra(ConfereProposta(proposta_));
            }));
    conferencia_ = new ListaConferencia(this);
    connect(conferencia_, &ListaConferencia::vaiPara, this,
            [this](const Achado& a) { ExecutaProtegido(prompter(), [&] { vaiParaAchado(a); }); });
    connect(btnImportarXML_, &QPushButton::clicked, this,
            Protegido(prompter(), [this] { btnImportarXMLClick(); }));
    criaMenusImprimir();
    // The price sheet: buttons here, and the items grid's menu.
    planilha_ = new AcoesPlanilha(
        proposta_, prompter(), [this] { return gravaEdicoes(); }, this);
    connect(planilha_, &AcoesPlanilha::aviso, this, &TfrmLicitacoes::avisaNaBarra);
    grdProdutos_->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdProdutos_->addActions({planilha_->acaoExportar(), planilha_->acaoImportar()});

    edtTotal_ = new QLineEdit;
    edtTotal_->setReadOnly(true);
    edtTotal_->setFocusPolicy(Qt::NoFocus);
    edtTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtTotal_->setStatusTip(QStringLiteral("Total da proposta."));
    edtTotal_->setMinimumWidth(
        edtTotal_->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999.999,99")) + 16);
    QFont negrito = edtTotal_->font();
    negrito.setBold(true);
    edtTotal_->setFont(negrito);
    auto* paginaTotal = new QWidget;
    auto* total = new QHBoxLayout(paginaTotal);
    total->setContentsMargins(0, 0, 0, 0);
    total->addWidget(new QLabel(QStringLiteral("Total:")));
    total->addWidget(edtTotal_);
    lblAcao_ = new QLabel;
    pbImportacaoXML_ = new QProgressBar;
    pbImportacaoXML_->setTextVisible(false);
    const QString dicaImportacao =
        QStringLiteral("Demonstra os passos realizados pelo sistema durante a importação do aquivo XML.");
    pbImportacaoXML_->setToolTip(dicaImportacao);
    pbImportacaoXML_->setStatusTip(dicaImportacao);
    auto* paginaImport = new QWidget;
    auto* importacao = new QVBoxLayout(paginaImport);
    importacao->setContentsMargins(0, 0, 0, 0);
    importacao->setSpacing(0);
    importacao->addWidget(lblAcao_);
    importacao->addWidget(pbImportacaoXML_);
    pgcRodape_ = new QStackedWidget;
    // Pages go in at the fixed indexes kPaginaTotal and kPaginaImport, which the rest of the class
    // switches between.
    pgcRodape_->insertWidget(kPaginaTotal, paginaTotal);
    pgcRodape_->insertWidget(kPaginaImport, paginaImport);
    pgcRodape_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* rodape = new QWidget;
    rodape->setObjectName(QStringLiteral("pnlRodape"));
    auto* layout = new QHBoxLayout(rodape);
    layout->setContentsMargins(4, 3, 4, 3);
    for (QPushButton* b : {btnExportarXML_, btnConferir_, btnImprimir_, planilha_->btnExportar(),
                           planilha_->btnImportar(), btnInfoCotas_, btnImportarXML_})
        layout->addWidget(b);
    layout->addStretch();
    layout->addWidget(pgcRodape_);
    return rodape;
}

void TfrmLicitacoes::FormCreate() {
    TfrmModelo::FormCreate();
    // Starts on the total page, with the items grid ready for typing.
    pgcRodape_->setCurrentIndex(kPaginaTotal);
    grdProdutos_->setFocus();
}

void TfrmLicitacoes::showEvent(QShowEvent* evento) {
    TfrmModelo::showEvent(evento);
    if (dimensionada_)
        return;
    // Sizing and the frame connection happen on the first show only; later shows just go through
    // the base class.
    dimensionada_ = true;
    auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Coming back to this screen from another child window of the frame.
    if (moldura)
        connect(moldura, &QMdiSubWindow::aboutToActivate, this,
                Protegido(prompter(), [this] { mostraBancoAtual(); }));
    // The screen takes the whole frame: the more items show, the less the supplier scrolls.
    if (QMdiArea* area = moldura ? moldura->mdiArea() : nullptr) {
        // The frame fills the MDI viewport but never shrinks below its own minimum size hint, and
        // sits at the top left.
        const QSize livre = area->viewport()->size() - QSize(0, 1);
        moldura->resize(livre.expandedTo(moldura->minimumSizeHint()));
        moldura->move(0, 0);
    }
    // The first cell was made current before the grid had its size: show the grid from its left.
    grdProdutos_->horizontalScrollBar()->setValue(0);
    grdProdutos_->scrollTo(grdProdutos_->currentIndex());
}

bool TfrmLicitacoes::event(QEvent* evento) {
    // Coming back to the program from another one.
    if (evento->type() == QEvent::WindowActivate)
        ExecutaProtegido(prompter(), [this] { FormActivate(); });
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
    // Called after an import changed the data: the flag makes the reload wait until nothing is
    // being typed.
    desatualizada_ = true;
    mostraBancoAtual();
}

bool TfrmLicitacoes::digitando() const {
    // True while either the items grid or the readjustment grid holds an unsaved edit.
    return digitacao_->digitando() || tabReadequa_->digitando();
}

void TfrmLicitacoes::mostraCabecalho() {
    // With no proposal open both the header and the supplier passed are null; otherwise the
    // supplier is looked up by the header's cpfCnpj.
    const CabecalhoProposta* cab = proposta_.aberta() ? &proposta_.cabecalho() : nullptr;
    cabecalho_->mostra(cab, cab ? qryLicitacao_->fornecedor(cab->chave.cpfCnpj) : nullptr);
}

void TfrmLicitacoes::avisaNaBarra(const QString& texto) {
    // The frame's status bar shows it, as it shows the hints.
    QStatusTipEvent aviso(texto);
    // Sent to this window rather than shown here, so a parent that handles status tips shows it.
    QCoreApplication::sendEvent(this, &aviso);
}

bool TfrmLicitacoes::emPrimeiroPlano() const {
    // A hidden window is never in front; a window outside an MDI subwindow, or in a subwindow with
    // no area, counts as in front; otherwise it must be the area's active subwindow.
    if (!isVisible())
        return false;
    const auto* moldura = qobject_cast<const QMdiSubWindow*>(parentWidget());
    return !moldura || !moldura->mdiArea() || moldura->mdiArea()->activeSubWindow() == moldura;
}

QWidget* TfrmLicitacoes::gradeDaAba(int aba) const {
    // Tab 1 is the readjustment grid; any other index means the items grid.
    return aba == 1 ? static_cast<QWidget*>(tabReadequa_->grade()) : grdProdutos_;
}

void TfrmLicitacoes::alternaLotesItens() {
    // From anywhere but the lots grid F6 goes to the lots when they show; from the lots, or when
    // there are none, it goes to the grid of the current tab.
    if (pnlLote_->isVisible() && !grdLotes_->hasFocus())
        grdLotes_->setFocus(Qt::ShortcutFocusReason);
    else
        gradeDaAba(pgcProdutos_->currentIndex())->setFocus(Qt::ShortcutFocusReason);
}

bool TfrmLicitacoes::aceitaEnter(QWidget* foco) const {
    return qobject_cast<QAbstractButton*>(foco) != nullptr;
}

void TfrmLicitacoes::keyPressEvent(QKeyEvent* tecla) {
    // Enter presses the focused button (the bars' buttons take no Enter of their own).
    const bool ehEnter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    auto* botao = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // The keypad flag is masked out, so Enter on the numeric keypad counts too, while Shift+Enter
    // or Ctrl+Enter goes to the base class; the button must be inside this window and enabled.
    if (ehEnter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && botao &&
        isAncestorOf(botao) && botao->isEnabled()) {
        botao->click();
        return;
    }
    TfrmModelo::keyPressEvent(tecla);
}

int TfrmLicitacoes::loteAtual() const {
    // -1 means no lot applies: no proposal, a proposal not typed per lot, or a proposal with no
    // lots.
    if (!proposta_.aberta() || !proposta_.cabecalho().porLote() || lotes_->rowCount() == 0)
        return -1;
    // With no current row (-1) the first lot is taken: max(-1, 0) = 0.
    return std::max(grdLotes_->currentIndex().row(), 0);
}

bool TfrmLicitacoes::gravaProduto() {
    return digitacao_->grava();
}

bool TfrmLicitacoes::gravaEdicoes() {
    // Short-circuit: the readjustment line is only saved once the item was saved.
    return gravaProduto() && tabReadequa_->gravaLinha();
}

void TfrmLicitacoes::btnCloseClick() {
    // A refused item or line keeps the window open with what was typed.
    if (!gravaEdicoes())
        return;
    TfrmModelo::btnCloseClick();
}

void TfrmLicitacoes::closeEvent(QCloseEvent* evento) {
    if (!gravaEdicoes()) {
        // A refused save keeps the window open, with what was typed.
        evento->ignore();
        return;
    }
    TfrmModelo::closeEvent(evento);
}

void TfrmLicitacoes::resizeEvent(QResizeEvent* evento) {
    TfrmModelo::resizeEvent(evento);
    // The legend's top depends on the window height, so it is moved on every resize.
    pnlLegenda_->acompanha(topoLegenda());
}

void TfrmLicitacoes::dtsMainDataChange() {
    TfrmModelo::dtsMainDataChange();
    const int posicao = qryLicitacao_->posicao();
    std::optional<ChaveProposta> chave;
    if (posicao >= 0)
        chave = qryLicitacao_->atual().chave;
    // The proposal is reopened only on the first display, when the key changed, or when a key
    // exists but the document is closed; reopening on other list changes would send the cursor
    // back to the first item.
    if (!mostrada_ || chave != aberta_ || (chave && !proposta_.aberta()))
        qryLicitacaoAfterScroll();
}

void TfrmLicitacoes::qryLicitacaoAfterScroll() {
    const int posicao = qryLicitacao_->posicao();
    mostrada_ = true;
    // aberta_ keeps the key last opened, which dtsMainDataChange compares against; it is empty
    // when the list has no current row.
    aberta_.reset();
    if (posicao >= 0)
        aberta_ = qryLicitacao_->atual().chave;
    // Another proposal starts on its items tab.
    pgcProdutos_->setTabVisible(1, false);
    // The document tells the grids, the total and the header (nothing to show without a proposal).
    proposta_.abre(aberta_.value_or(ChaveProposta{}));

    // Lots only matter for a per-lot proposal: the lot panel and the readjustment import button
    // hide otherwise.
    const bool porLote = proposta_.aberta() && proposta_.cabecalho().porLote();
    pnlLote_->setVisible(porLote);
    pnlLote_->setEnabled(porLote);
    btnImportarXML_->setVisible(porLote);
    // The first lot is selected here, before the items are shown for loteAtual.
    if (porLote && lotes_->rowCount() > 0)
        grdLotes_->setCurrentIndex(lotes_->index(0, 0));
    // The columns first: the cursor goes to the value column that shows.
    aplicaColunas();
    mostraItens();
    mostraLinhasReadequacao();
    // What to do first on an empty screen; a filter that finds nothing is another matter.
    lblSemPropostas_->setVisible(qryLicitacao_->quantidade() == 0 && qryLicitacao_->filtro().isEmpty());
    QStringList dica = {
        QStringLiteral("Digite o valor unitário (ou o desconto) e Enter grava e vai ao próximo "
                       "item"),
        QStringLiteral("Esc desfaz o item"), QStringLiteral("Ctrl+F procura um item"),
        QStringLiteral("F7 usa a sugestão de preço do item")};
    // The F6 hint is added only when the lot panel shows.
    if (porLote)
        dica << QStringLiteral("F6 vai aos lotes");
    grdProdutos_->setStatusTip(dica.join(QStringLiteral("; ")) + u'.');
    // Ready to type the first price; a screen behind another child window (read again after an
    // import there) does not take the focus from it.
    if (emPrimeiroPlano())
        grdProdutos_->setFocus();
}

void TfrmLicitacoes::propostaRecarregada() {
    // A reload clears the item filter, so the first-item move below lands on the document's first
    // item.
    filtroProdutos_->filtra({});
    mostraAbaReadequacao();
    mostraCabecalho();
    atualizaTotal();
    escolheMenuImprimir();
    atualizaBotoesRodape();
    vaiAoPrimeiroItem();
    // Ready to type again on the tab the user was on.
    if (emPrimeiroPlano())
        gradeDaAba(pgcProdutos_->currentIndex())->setFocus();
}

void TfrmLicitacoes::aplicaColunas() {
    // With no proposal, v stays default-constructed and drives the same column choices.
    ColunasVisiveis v;
    if (proposta_.aberta())
        v = VisibilidadeColunas(proposta_.cabecalho());
    const QList<std::pair<int, bool>> produtos = {
        {Col::CotaProduto, v.cota},      {Col::TipoCotaDescr, v.cota},    {Col::PercDesc, v.descontoItem},
        {Col::TipoProp, v.descontoItem}, {Col::VlrRef, v.referenciaItem}, {Col::RefTotal, v.referenciaItem},
        {Col::CodGgrem, v.ggrem},
    };
    // Each column is hidden when its flag is false; the value and reference columns of both grids
    // follow the proposal's header.
    for (const auto& [coluna, visivel] : produtos)
        grdProdutos_->setColumnHidden(coluna, !visivel);
    const QList<std::pair<int, bool>> lotes = {
        {ModeloLotes::TipoCota, v.cota},
        {ModeloLotes::VlrRef, v.referenciaLote},
        {ModeloLotes::PercDesc, v.descontoLote},
        {ModeloLotes::TipoProp, v.descontoLote},
    };
    for (const auto& [coluna, visivel] : lotes)
        grdLotes_->setColumnHidden(coluna, !visivel);
}

void TfrmLicitacoes::mostraItens() {
    // Loads the items of loteAtual into the model, -1 when no lot applies, then puts the cursor on
    // the first one.
    produtos_->mostraLote(loteAtual());
    vaiAoPrimeiroItem();
}

void TfrmLicitacoes::vaiAoPrimeiroItem() {
    // Scrolls back to the left first, so the value column chosen below is brought into view from
    // the start.
    grdProdutos_->horizontalScrollBar()->setValue(0);
    if (filtroProdutos_->rowCount() > 0)
        grdProdutos_->setCurrentIndex(filtroProdutos_->index(0, colunaDeValor(0)));
    // Runs even when no row shows, so the typing helper and navigator reflect the empty grid.
    digitacao_->atualiza();
}

void TfrmLicitacoes::dtsLoteDataChange() {
    mostraItens();
    mostraLinhasReadequacao();
}

void TfrmLicitacoes::mostraLinhasReadequacao() {
    const int lote = loteAtual();
    // The tab takes the lot's nroLote, not its row in the grid; 0 when no lot applies.
    tabReadequa_->mostraLote(lote >= 0 ? proposta_.proposta().lotes[size_t(lote)].nroLote : 0);
}

void TfrmLicitacoes::atualizaTotal() {
    // Zero when no proposal is open.
    const double total = proposta_.aberta() ? proposta_.total().paraDouble() : 0;
    edtTotal_->setText(FormataNumero(total, QStringLiteral("###,##0.00")));
}

void TfrmLicitacoes::mostraDetalhe() {
    const int linha = grdProdutos_->currentIndex().row();
    // The range check also covers an empty grid and a row gone after the filter shrank.
    memDetalhe_->setPlainText(linha >= 0 && linha < filtroProdutos_->rowCount()
                                  ? proposta_.itens()[itemDaLinha(linha)].detProduto
                                  : QString());
}

void TfrmLicitacoes::atualizaBotoesRodape() {
    const bool aberta = proposta_.aberta();
    // Export, check and print need an open proposal; print is also turned off during printing by
    // ImprimeProposta.
    btnExportarXML_->setEnabled(aberta);
    btnConferir_->setEnabled(aberta);
    btnImprimir_->setEnabled(aberta);
}

void TfrmLicitacoes::criaMenusImprimir() {
    popDetalhamento_ = new QMenu(this);
    popDetalhamento_->setObjectName(QStringLiteral("popDetalhamento"));
    popDetalhamentoCotas_ = new QMenu(this);
    popDetalhamentoCotas_->setObjectName(QStringLiteral("popDetalhamentoCotas"));
    // Each entry prints with its fixed pair of flags: detail yes or no, main quota yes or no.
    auto item = [this](QMenu* menu, const QString& texto, const QString& nome, bool detalhe, bool cota) {
        QAction* acao = menu->addAction(texto);
        acao->setObjectName(nome);
        connect(acao, &QAction::triggered, this,
                Protegido(prompter(), [this, detalhe, cota] { ImprimeProposta(detalhe, cota); }));
    };
    const QString com = QStringLiteral("Com Detalhamento do Produto");
    const QString sem = QStringLiteral("Sem Detalhamento do Produto");
    // The plain menu offers only the detail choice and always prints with the main quota.
    item(popDetalhamento_, com, QStringLiteral("ComDetalhamentodoProduto1"), true, true);
    item(popDetalhamento_, sem, QStringLiteral("SemDetalhamentodoProduto1"), false, true);
    QMenu* comCotas = popDetalhamentoCotas_->addMenu(com);
    item(comCotas, QStringLiteral("Sem Cota Principal"), QStringLiteral("mnuDetalheSemCotaPrincipal"), true,
         false);
    item(comCotas, QStringLiteral("Com Cota Principal"), QStringLiteral("mnuComCotaPrincipal"), true, true);
    QMenu* semCotas = popDetalhamentoCotas_->addMenu(sem);
    item(semCotas, QStringLiteral("Sem Cota Principal"), QStringLiteral("mnuSemDetalheSemCotaPrincipal"),
         false, false);
    item(semCotas, QStringLiteral("Com Cota Principal"), QStringLiteral("mnuSemDetalheComCotaPrincipal"),
         false, true);
    // The plain menu is the default until escolheMenuImprimir picks one for the open proposal.
    menuImprimir_ = popDetalhamento_;
}

void TfrmLicitacoes::escolheMenuImprimir() {
    const CabecalhoProposta* cab = proposta_.aberta() ? &proposta_.cabecalho() : nullptr;
    // The quota menu is used only for a differentiated proposal of kMunicipioCotaPrincipal typed
    // per item.
    const bool cotas =
        cab && cab->diferenciada() && cab->chave.municipio == kMunicipioCotaPrincipal && cab->porItem();
    menuImprimir_ = cotas ? popDetalhamentoCotas_ : popDetalhamento_;
}

void TfrmLicitacoes::btnExportarXMLClick() {
    exporta([this](const FieldCipher& cifra, ProgressoExportacao& progresso, const ChaveProposta& chave) {
        // The check list only opens when there is something to show.
        const auto mostra = [this](const std::vector<Achado>& achados) {
            if (!achados.empty())
                conferencia_->mostra(achados);
        };
        // When the check before export stops it, a default ResultadoExportacao is returned and
        // nothing is written.
        if (!ConfereAntesDeExportar(proposta_, prompter(), mostra))
            return ResultadoExportacao{};
        return ExportaProposta(db_, Aplicacao::pastaDados(), cifra, prompter(), progresso).executa(chave);
    });
}

void TfrmLicitacoes::btnExportReadequaClick() {
    exporta([this](const FieldCipher& cifra, ProgressoExportacao& progresso, const ChaveProposta& chave) {
        return ExportaReadequacao(db_, Aplicacao::pastaDados(), cifra, prompter(), progresso).executa(chave);
    });
}

void TfrmLicitacoes::exporta(const Exportacao& exportacao) {
    // Both exports save pending typing first and need a current proposal in the list.
    if (!gravaEdicoes() || qryLicitacao_->posicao() < 0)
        return;
    const ChaveProposta chave = qryLicitacao_->atual().chave;
    // The cipher is built from the data folder on each export.
    const FieldCipher cifra = CifraConfigurada(Aplicacao::pastaDados());
    ProgressoExportacaoTela progresso(this);
    // The exportation callback gets the cipher, the progress screen and the key taken before it
    // runs.
    const ResultadoExportacao resultado = exportacao(cifra, progresso, chave);
    if (resultado.fim == FimExportacao::Concluida)
        avisaNaBarra(QStringLiteral("Arquivo gravado: %1").arg(QDir::toNativeSeparators(resultado.arquivo)));
    // The same proposal read again, in the list and in the document: its counter, its export marks
    // and its brand rows.
    if (resultado.tabelasMudaram()) {
        qryLicitacao_->releia();
        proposta_.recarrega();
    }
    // The result may ask for the cursor on the first item's value column, when the items grid has
    // rows.
    if (resultado.voltaAoPrimeiroItem() && filtroProdutos_->rowCount() > 0) {
        grdProdutos_->vaiPara(filtroProdutos_->index(0, colunaDeValor(0)));
        grdProdutos_->scrollTo(grdProdutos_->currentIndex());
    }
}

void TfrmLicitacoes::mostraAbaReadequacao() {
    const bool linhas =
        proposta_.aberta() && proposta_.cabecalho().porLote() && !proposta_.linhasReadequacao().empty();
    pgcProdutos_->setTabVisible(1, linhas);
}

void TfrmLicitacoes::pgcProdutosChange(int aba) {
    // Leaving a tab saves what was typed on it; a refusal brings the user back to it.
    const int anterior = abaAtual_;
    // QTabWidget reports only the new index, so abaAtual_ keeps the previous one for the save
    // below.
    abaAtual_ = aba;
    if (anterior == aba)
        return;
    // A hidden previous tab is not saved; tab 0 saves the item, tab 1 the readjustment line.
    if (pgcProdutos_->isTabVisible(anterior) &&
        !(anterior == 0 ? gravaProduto() : tabReadequa_->gravaLinha())) {
        pgcProdutos_->setCurrentIndex(anterior);
        gradeDaAba(anterior)->setFocus();
        return;
    }
    if (aba == 1)
        tabReadequa_->AtualizaRodapeReadequacao();
    // Ready to type on the tab's grid.
    if (isVisible())
        gradeDaAba(aba)->setFocus();
}

void TfrmLicitacoes::mudaAba(int passo) {
    const int abas = pgcProdutos_->count();
    // Walks from the current tab in steps of passo, skipping hidden tabs, without wrapping: with
    // tabs 0 and 1, tab 1 hidden and current 0, a step of 1 tries 1, then stops at 2.
    for (int a = pgcProdutos_->currentIndex() + passo; a >= 0 && a < abas; a += passo)
        if (pgcProdutos_->isTabVisible(a)) {
            pgcProdutos_->setCurrentIndex(a);
            return;
        }
}

bool TfrmLicitacoes::mostra(const ChaveProposta& chave) {
    // False when what is typed is refused, and then the proposal on display stays.
    if (!gravaEdicoes())
        return false;
    mostraProposta(chave);
    return true;
}

void TfrmLicitacoes::mostraProposta(const ChaveProposta& chave) {
    // The list is read again: the proposal may be hidden by a filter, and its lots changed.
    qryLicitacao_->filtra({});
    // The list is cleared of its filter before the move, or the key may not be found in it.
    qryLicitacao_->vaiParaChave(chave);
    // Called directly: the move alone may leave the same key current, which would not reopen the
    // document.
    qryLicitacaoAfterScroll();
}

void TfrmLicitacoes::recarregaProposta() {
    // Lot row and tab are read first because qryLicitacaoAfterScroll selects lot 0 and hides the
    // readjustment tab.
    const int lote = grdLotes_->currentIndex().row();
    const int aba = pgcProdutos_->currentIndex();
    qryLicitacao_->releia();
    qryLicitacaoAfterScroll();
    // Lot 0 is already selected by the reopen, so only a later lot that still exists is gone back
    // to.
    if (lote > 0 && lote < lotes_->rowCount())
        grdLotes_->vaiPara(lotes_->index(lote, 0));
    if (pgcProdutos_->isTabVisible(aba))
        pgcProdutos_->setCurrentIndex(aba);
}

void TfrmLicitacoes::btnImportarXMLClick() {
    if (!gravaEdicoes())
        return;
    pgcRodape_->setCurrentIndex(kPaginaImport);
    pbImportacaoXML_->setValue(0);
    // Whatever happens, the total is shown again, and the tab when the proposal has lines.
    struct Fim {
        TfrmLicitacoes* tela;
        // Runs on every way out, early returns and exceptions included, so the footer never stays
        // on the import page.
        ~Fim() {
            tela->pgcRodape_->setCurrentIndex(kPaginaTotal);
            ExecutaProtegido(tela->prompter(), [this] { tela->mostraAbaReadequacao(); });
        }
    } fim{this};
    const QString arquivo = prompter().chooseOpenFile(
        QStringLiteral("Informe o arquivo XML para readequação"), QStringLiteral("XML Document (*.xml)"));
    // A cancelled file choice ends here, and the destructor restores the footer.
    if (arquivo.isEmpty())
        return;
    ProgressoImportacao progresso(ObservadorProgressoTela(lblAcao_, pbImportacaoXML_));
    const ResultadoImportacaoReadequacao resultado =
        ImportaReadequacao(db_, prompter(), progresso).executa(arquivo);
    // No proposal in the result means nothing is shown; the destructor still runs.
    if (!resultado.proposta)
        return;
    mostraProposta(*resultado.proposta);
    // Where the new unit values are typed.
    if (resultado.fim == FimImportacaoReadequacao::Importada) {
        mostraAbaReadequacao();
        if (pgcProdutos_->isTabVisible(1))
            pgcProdutos_->setCurrentIndex(1);
    }
}

void TfrmLicitacoes::btnImprimirClick() {
    // At the mouse, as a pop-up menu; from the keyboard the mouse may be anywhere, so then
    // under the button.
    const QPoint cursor = QCursor::pos();
    const bool sobreBotao = btnImprimir_->rect().contains(btnImprimir_->mapFromGlobal(cursor));
    // The cursor is taken as over the button when its position maps inside the button's rect;
    // otherwise the menu opens just below the button's left edge.
    menuImprimir_->popup(sobreBotao ? cursor : btnImprimir_->mapToGlobal(QPoint(0, btnImprimir_->height())));
    // Enter takes the first entry at once.
    menuImprimir_->setActiveAction(menuImprimir_->actions().value(0));
}

void TfrmLicitacoes::ImprimeProposta(bool detalhe, bool cotaPrincipal) {
    // Only the item is saved before printing; the readjustment line is left as it is.
    if (!gravaProduto() || qryLicitacao_->posicao() < 0)
        return;
    const ChaveProposta chave = qryLicitacao_->atual().chave;
    btnImprimir_->setEnabled(false);
    struct Reabilita {
        TfrmLicitacoes* tela;
        // Whatever happens in the print, the footer buttons return to the state
        // atualizaBotoesRodape gives for the open proposal.
        ~Reabilita() { tela->atualizaBotoesRodape(); }
    } reabilita{this};
    ImprimePropostaTela(this, db_, prompter(), chave, detalhe, cotaPrincipal);
}

size_t TfrmLicitacoes::itemDaLinha(int linha) const {
    // Grid row to filter's source row to the item's index in the document.
    return produtos_->item(filtroProdutos_->linhaDaOrigem(linha));
}

int TfrmLicitacoes::linhaDoItem(size_t item) const {
    const int origem = produtos_->linhaDoItem(item);
    // -1 when the item is not in the model, or is hidden by the filter.
    return origem < 0 ? -1 : filtroProdutos_->linhaNaGrade(origem);
}

int TfrmLicitacoes::colunaDeValor(int linha) const {
    const int coluna = produtos_->colunaDeValor(filtroProdutos_->linhaDaOrigem(linha));
    // When the model's value column is hidden, for instance the discount column of a proposal
    // without item discount, the unit price column is used.
    return grdProdutos_->isColumnHidden(coluna) ? int(Col::VlrUnt) : coluna;
}

// Enter: after a price or a discount, saves and goes to the next item's value; elsewhere goes
// to the next cell, and from the last one to the next item's value.
void TfrmLicitacoes::grdProdutosEnter() {
    const QModelIndex atual = grdProdutos_->currentIndex();
    if (!atual.isValid())
        return;
    const int linha = atual.row();
    int coluna = atual.column();
    // From a column other than price or discount, the next visible column to the right in the same
    // row is taken.
    if (coluna != Col::VlrUnt && coluna != Col::PercDesc) {
        for (int c = coluna + 1; c < ModeloProdutos::kColunas; ++c)
            if (!grdProdutos_->isColumnHidden(c)) {
                grdProdutos_->vaiPara(filtroProdutos_->index(linha, c));
                return;
            }
    }
    // Otherwise, or when no visible column is left, the cursor goes to the next row's value
    // column.
    if (linha + 1 < filtroProdutos_->rowCount()) {
        grdProdutos_->vaiPara(filtroProdutos_->index(linha + 1, colunaDeValor(linha + 1)));
        return;
    }
    // The last item: saved where it is, since no row is ever added.
    digitacao_->posta();
}

void TfrmLicitacoes::vaiParaAchado(const Achado& achado) {
    if (achado.item) {
        mostraItem(*achado.item);
    } else if (achado.lote && proposta_.cabecalho().porLote()) {
        // A finding about a lot alone selects that lot, and only when the proposal is typed per
        // lot.
        grdLotes_->vaiPara(lotes_->index(int(*achado.lote), 0));
        grdLotes_->setFocus();
    }
}

bool TfrmLicitacoes::mostraItem(size_t item) {
    // An item in another lot switches the lot first; the lots grid's guard may refuse the move,
    // and then nothing moves.
    if (const std::optional<size_t> lote = proposta_.loteDoItem(item);
        lote && proposta_.cabecalho().porLote() && int(*lote) != loteAtual()) {
        if (!grdLotes_->vaiPara(lotes_->index(int(*lote), 0)))
            return false;
    }
    // An item hidden by the filter clears the filter, after saving the item being typed since the
    // rows change.
    if (linhaDoItem(item) < 0 && !filtroProdutos_->filtro().isEmpty()) {
        if (!gravaProduto())
            return false;
        filtroProdutos_->filtra({});
    }
    const int linha = linhaDoItem(item);
    if (linha < 0)
        return false;
    // The value column of the item's row, as everywhere else the cursor lands on an item.
    const bool foi = grdProdutos_->vaiPara(filtroProdutos_->index(linha, colunaDeValor(linha)));
    grdProdutos_->scrollTo(grdProdutos_->currentIndex());
    grdProdutos_->setFocus();
    return foi;
}

bool TfrmLicitacoes::procuraProduto(const QString& texto) {
    const QString procurado = texto.trimmed();
    if (procurado.isEmpty() || !proposta_.aberta())
        return false;
    // procuraItem is tried first; only when it finds nothing is the description searched.
    std::optional<size_t> achado = proposta_.procuraItem(procurado);
    if (!achado) {
        const size_t n = proposta_.itens().size();
        const int linha = grdProdutos_->currentIndex().row();
        // Without a current row the search starts from n-1, so the first item checked is item 0.
        const size_t inicio = linha >= 0 ? itemDaLinha(linha) : n - 1;
        // Cyclic search starting after the current item: with n = 5 and current item 3 it checks
        // 4, 0, 1, 2 and finally 3 itself; with n = 0 the loop never runs.
        for (size_t passo = 1; passo <= n && !achado; ++passo) {
            const size_t i = (inicio + passo) % n;
            if (proposta_.itens()[i].descProduto.contains(procurado, Qt::CaseInsensitive))
                achado = i;
        }
    }
    // Success also needs mostraItem to reach the item, which a refused lot change can stop.
    return achado && mostraItem(*achado);
}

bool TfrmLicitacoes::procuraProposta(const QString& texto) {
    const int achada = qryLicitacao_->procura(texto);
    if (achada < 0)
        return false;
    // Leaving the current proposal can be refused, so success means the list actually ended on the
    // found row.
    qryLicitacao_->vaiPara(achada);
    return qryLicitacao_->posicao() == achada;
}

void TfrmLicitacoes::filtraProdutos(const QString& texto) {
    // The filter changes the rows, so the item being typed is saved first.
    if (!gravaProduto())
        return;
    filtroProdutos_->filtra(texto);
    // Cursor to the first item that passes the filter.
    vaiAoPrimeiroItem();
}

void TfrmLicitacoes::btnInfoCotasClick() {
    // The legend is toggled at the button's left edge in window coordinates, at the same top as on
    // a resize.
    pnlLegenda_->alterna(btnInfoCotas_->mapTo(this, QPoint(0, 0)).x(), topoLegenda());
}

int TfrmLicitacoes::topoLegenda() const {
    const QWidget* rodape = pgcRodape_->parentWidget();
    // From the window height, the legend's and the footer's heights and 32 more pixels are taken.
    return height() - pnlLegenda_->height() - rodape->height() - 32;
}

// The text of a search or a filter; nothing when the user gave up.
std::optional<QString> TfrmLicitacoes::perguntaTexto(const QString& titulo, const QString& rotulo,
                                                     const QString& inicial) {
    bool ok = false;
    const QString texto = QInputDialog::getText(this, titulo, rotulo, QLineEdit::Normal, inicial, &ok);
    // Cancel gives nullopt; an accepted empty text stays an empty string, which the filters take
    // as showing everything.
    return ok ? std::optional(texto) : std::nullopt;
}

void TfrmLicitacoes::pedeProcuraProduto() {
    // The item being typed is saved before the cursor goes anywhere.
    if (!gravaProduto())
        return;
    const std::optional<QString> texto =
        perguntaTexto(QStringLiteral("Procurar Item"), QStringLiteral("Número do item ou texto do produto:"));
    // A cancelled or blank search says nothing; only a real search that fails tells the user.
    if (texto && !texto->trimmed().isEmpty() && !procuraProduto(*texto))
        prompter().info(QStringLiteral("Nenhum item encontrado."));
}

void TfrmLicitacoes::usaSugestao() {
    // Only on the items tab; when the bar did not apply a suggestion the cursor stays put.
    if (pgcProdutos_->currentIndex() != 0 || !barraSugestoes_->usaSugestao())
        return;
    const QModelIndex atual = grdProdutos_->currentIndex();
    // On the last item the cursor stays where it is.
    if (atual.isValid() && atual.row() + 1 < filtroProdutos_->rowCount())
        grdProdutos_->vaiPara(filtroProdutos_->index(atual.row() + 1, colunaDeValor(atual.row() + 1)));
}

void TfrmLicitacoes::pedeFiltroProdutos() {
    // The dialog opens with the current filter, and an emptied text clears it.
    if (const std::optional<QString> texto =
            perguntaTexto(QStringLiteral("Filtrar Itens"),
                          QStringLiteral("Mostrar os itens cujo produto contém (vazio: todos):"),
                          filtroProdutos_->filtro()))
        filtraProdutos(*texto);
}

void TfrmLicitacoes::pedeProcuraProposta() {
    const std::optional<QString> texto = perguntaTexto(
        QStringLiteral("Procurar Proposta"), QStringLiteral("Número do processo, entidade ou fornecedor:"));
    // Blank or cancelled searches end silently, as for items.
    if (texto && !texto->trimmed().isEmpty() && !procuraProposta(*texto))
        prompter().info(QStringLiteral("Nenhuma proposta encontrada."));
}

void TfrmLicitacoes::pedeFiltroProposta() {
    // The proposals' filter goes to the list as typed; an empty text shows all proposals.
    if (const std::optional<QString> texto = perguntaTexto(
            QStringLiteral("Filtrar Propostas"),
            QStringLiteral("Mostrar as propostas do processo, entidade ou fornecedor (vazio: todas):"),
            qryLicitacao_->filtro()))
        qryLicitacao_->filtra(*texto);
}
