/*
 * Builds the start page: a guidance label, a search box, three action buttons with shortcuts, the
 * proposal table and a row count. The table shows FiltroPropostas over ModeloPaginaInicial. Search
 * text narrows it, and filter and model signals keep the count and guidance current.
 * Proposal-change notices are applied only after recarrega has loaded the list, batched to the
 * next pass of the event loop. An event filter on the search box and the table routes Enter, Down
 * keys and typed characters between them. Opening a row emits abrirProposta with its key in the
 * model.
 */
#include "gui/inicio/PaginaInicial.h"

#include "gui/AcaoProtegida.h"
#include "gui/NomeiaControles.h"
#include "gui/inicio/FiltroPropostas.h"
#include "gui/inicio/ModeloPaginaInicial.h"
#include "services/AvisoPropostas.h"
#include "services/CadastroFornecedor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

const QString PaginaInicial::kSemFornecedor = QStringLiteral(
    "Nenhum fornecedor cadastrado. O primeiro passo é cadastrar o fornecedor que faz as propostas: "
    "Cadastrar fornecedor (Ctrl+Shift+F).");
const QString PaginaInicial::kSemPropostas = QStringLiteral(
    "Nenhuma proposta ainda. O próximo passo é importar o processo recebido da entidade: Importar "
    "processo (Ctrl+I). Uma proposta já exportada volta por Restaurar proposta (Ctrl+R).");

namespace {

// The amounts and moments are as wide as their longest text; the names share what is left.
int largura(const QWidget* w, const QString& amostra) {
    // 24 pixels beyond the sample text leave room for cell padding.
    return w->fontMetrics().horizontalAdvance(amostra) + 24;
}

} // namespace

PaginaInicial::PaginaInicial(const QSqlDatabase& db, Prompter& prompter, QWidget* parent)
    : QWidget(parent), db_(db), prompter_(prompter), modelo_(new ModeloPaginaInicial(db, this)),
      filtro_(new FiltroPropostas(modelo_, this)), lblOrientacao_(new QLabel), edtBusca_(new QLineEdit),
      lista_(new QTableView), lblContagem_(new QLabel) {
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Página inicial"));

    auto* titulo = new QLabel(QStringLiteral("Propostas"));
    QFont fonte = titulo->font();
    // The title is 1.4 times the default size, and bold.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.4);
    fonte.setBold(true);
    titulo->setFont(fonte);

    lblOrientacao_->setWordWrap(true);
    lblOrientacao_->setAccessibleName(QStringLiteral("Próximo passo"));
    QFont destaque = lblOrientacao_->font();
    destaque.setBold(true);
    lblOrientacao_->setFont(destaque);
    lblOrientacao_->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; border: 1px solid #d9b84a; "
                                                 "padding: 8px; color: #3d3000; }"));

    auto* rotuloBusca = new QLabel(QStringLiteral("&Procurar:"));
    rotuloBusca->setBuddy(edtBusca_);
    edtBusca_->setPlaceholderText(QStringLiteral("processo, entidade ou fornecedor (Ctrl+F)"));
    edtBusca_->setClearButtonEnabled(true);
    edtBusca_->setAccessibleName(QStringLiteral("Procurar proposta"));
    const QString dicaBusca = QStringLiteral(
        "Mostra só as propostas cujo processo, entidade ou fornecedor contém o texto, sem distinguir "
        "acentos nem maiúsculas (Ctrl+F). Seta para baixo vai à lista; Enter abre a proposta marcada.");
    edtBusca_->setToolTip(dicaBusca);
    edtBusca_->setStatusTip(dicaBusca);
    // The standard Find key works wherever focus is inside the page, and it selects the current
    // text so typing replaces it.
    auto* focaBusca = new QAction(this);
    focaBusca->setShortcut(QKeySequence::Find);
    focaBusca->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(focaBusca, &QAction::triggered, this, [this] {
        edtBusca_->setFocus();
        edtBusca_->selectAll();
    });
    addAction(focaBusca);

    auto* acoes = new QHBoxLayout;
    acoes->addWidget(rotuloBusca);
    acoes->addWidget(edtBusca_, 1);
    acoes->addSpacing(12);
    // Each button and its shortcut run the same slot; see botao.
    QPushButton* importa =
        botao(QStringLiteral("Importar processo"),
              QStringLiteral("Importa o processo recebido da entidade como uma nova proposta"),
              QKeySequence(Qt::CTRL | Qt::Key_I), &PaginaInicial::importarProcesso);
    QPushButton* restaura =
        botao(QStringLiteral("Restaurar proposta"), QStringLiteral("Traz de volta uma proposta já exportada"),
              QKeySequence(Qt::CTRL | Qt::Key_R), &PaginaInicial::restaurarProposta);
    QPushButton* fornecedor = botao(
        QStringLiteral("Cadastrar fornecedor"), QStringLiteral("Cadastra o fornecedor que faz as propostas"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &PaginaInicial::cadastrarFornecedor);
    for (QPushButton* b : {importa, restaura, fornecedor})
        acoes->addWidget(b);

    // The view shows the filter, not the model, so its indexes must be mapped back before use
    // (abreLinha).
    lista_->setModel(filtro_);
    lista_->setAccessibleName(QStringLiteral("Lista de propostas"));
    const QString dicaLista = QStringLiteral(
        "Enter ou duplo clique abre a proposta em Digitação de Proposta; digitar procura na lista");
    lista_->setToolTip(dicaLista);
    lista_->setStatusTip(dicaLista);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setAlternatingRowColors(true);
    lista_->setWordWrap(false);
    lista_->setTextElideMode(Qt::ElideRight);
    // Tab leaves the table instead of moving between cells.
    lista_->setTabKeyNavigation(false);
    lista_->verticalHeader()->hide();
    // Every row one line high: the view never asks a row for its size, so a row's items are read
    // only when it comes into sight.
    lista_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font height plus 8.
    lista_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    lista_->horizontalHeader()->setHighlightSections(false);
    // Both widgets' key presses go through eventFilter below.
    lista_->installEventFilter(this);
    edtBusca_->installEventFilter(this);
    ajustaColunas();

    lblContagem_->setAccessibleName(QStringLiteral("Número de propostas"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(titulo);
    layout->addWidget(lblOrientacao_);
    layout->addLayout(acoes);
    layout->addWidget(lista_, 1);
    layout->addWidget(lblContagem_);

    NomeiaControles({{"lblOrientacao", lblOrientacao_},
                     {"edtBusca", edtBusca_},
                     {"btnImportarProcesso", importa},
                     {"btnRestaurarProposta", restaura},
                     {"btnCadastrarFornecedor", fornecedor},
                     {"grdPropostas", lista_},
                     {"lblContagem", lblContagem_}});

    // After each change, if no row is current and some are shown, the first becomes current, so
    // Enter in the search box opens it.
    connect(edtBusca_, &QLineEdit::textChanged, this, [this](const QString& texto) {
        filtro_->procura(texto);
        if (!lista_->currentIndex().isValid() && filtro_->rowCount() > 0)
            lista_->setCurrentIndex(filtro_->index(0, 0));
        contaLinhas();
    });
    connect(lista_, &QTableView::doubleClicked, this, &PaginaInicial::abreLinha);
    // An inserted filter row changes only the count; guidance follows model inserts. A removal
    // updates both.
    connect(filtro_, &QAbstractItemModel::rowsInserted, this, &PaginaInicial::contaLinhas);
    connect(filtro_, &QAbstractItemModel::rowsRemoved, this, [this] {
        contaLinhas();
        atualizaOrientacao();
    });
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, &PaginaInicial::atualizaOrientacao);
    connect(&AvisoPropostas::instancia(), &AvisoPropostas::propostaMudou, this,
            &PaginaInicial::propostaMudou);
}

QPushButton* PaginaInicial::botao(const QString& texto, const QString& dica, const QKeySequence& atalho,
                                  void (PaginaInicial::*sinal)()) {
    const QString atalhoTexto = atalho.toString(QKeySequence::NativeText);
    auto* b = new QPushButton(QStringLiteral("%1 (%2)").arg(texto, atalhoTexto));
    b->setAccessibleName(texto);
    const QString dicaCompleta = QStringLiteral("%1 (%2)").arg(dica, atalhoTexto);
    b->setToolTip(dicaCompleta);
    b->setStatusTip(dicaCompleta);
    // Without auto-default, a focused button does not become the default that Enter would press.
    b->setAutoDefault(false);
    auto* acao = new QAction(texto, this);
    acao->setShortcut(atalho);
    acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(acao);
    connect(acao, &QAction::triggered, this, sinal);
    connect(b, &QPushButton::clicked, this, sinal);
    return b;
}

void PaginaInicial::ajustaColunas() {
    using M = ModeloPaginaInicial;
    QHeaderView* cabecalho = lista_->horizontalHeader();
    cabecalho->setMinimumSectionSize(40);
    // Each fixed column is as wide as its sample text plus padding and can still be resized by
    // hand.
    const std::pair<int, QString> fixas[] = {{M::kProcesso, QStringLiteral("2024/000000/2024")},
                                             {M::kModalidade, QStringLiteral("Pregão Eletrônico")},
                                             {M::kPrecos, QStringLiteral("9999 de 9999")},
                                             {M::kTotal, QStringLiteral("999.999.999,99")},
                                             {M::kExportada, QStringLiteral("00/00/0000 00:00")},
                                             {M::kReadequacao, QStringLiteral("Aguardando resposta")},
                                             {M::kAlterada, QStringLiteral("00/00/0000 00:00")}};
    for (const auto& [coluna, amostra] : fixas) {
        cabecalho->setSectionResizeMode(coluna, QHeaderView::Interactive);
        cabecalho->resizeSection(coluna, largura(lista_, amostra));
    }
    // Entity and supplier stretch to share the remaining width.
    cabecalho->setSectionResizeMode(M::kEntidade, QHeaderView::Stretch);
    cabecalho->setSectionResizeMode(M::kFornecedor, QHeaderView::Stretch);
}

void PaginaInicial::propostaMudou(const ChaveProposta& chave) {
    // Before the first load, notices are ignored, since carrega reads everything anyway. Only the
    // first kept key posts the zero-delay call; later keys join that batch.
    if (carregada_ && modelo_->agenda(chave))
        QTimer::singleShot(0, this, Protegido(prompter_, [this] { modelo_->aplicaAgendadas(); }));
}

void PaginaInicial::recarrega() {
    // The flag is set first, so notices from here on are scheduled.
    carregada_ = true;
    modelo_->carrega();
    atualizaOrientacao();
    contaLinhas();
    if (filtro_->rowCount() > 0)
        lista_->setCurrentIndex(filtro_->index(0, 0));
}

void PaginaInicial::atualizaOrientacao() {
    QString texto;
    // A missing supplier takes priority over missing proposals; the label is hidden when neither
    // applies.
    if (CadastroFornecedor(db_).nomes().isEmpty())
        texto = kSemFornecedor;
    else if (modelo_->rowCount() == 0)
        texto = kSemPropostas;
    lblOrientacao_->setText(texto);
    lblOrientacao_->setVisible(!texto.isEmpty());
}

void PaginaInicial::contaLinhas() {
    // Brazilian grouping writes 1234 as "1.234".
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const int total = modelo_->rowCount();
    const int vistas = filtro_->rowCount();
    const QString propostas = total == 1 ? QStringLiteral("proposta") : QStringLiteral("propostas");
    // For example, 3 of 10 shown gives "3 de 10 propostas", and all 10 shown gives "10 propostas";
    // the singular is used only when the total is 1.
    lblContagem_->setText(
        vistas == total
            ? QStringLiteral("%1 %2").arg(br.toString(total), propostas)
            : QStringLiteral("%1 de %2 %3").arg(br.toString(vistas), br.toString(total), propostas));
}

void PaginaInicial::focaLista() {
    // Picks the first shown row when none is current, so the list never takes focus without a row
    // to act on.
    if (!lista_->currentIndex().isValid() && filtro_->rowCount() > 0)
        lista_->setCurrentIndex(filtro_->index(0, 0));
    lista_->setFocus();
}

void PaginaInicial::abreLinha(const QModelIndex& indice) {
    if (indice.isValid())
        emit abrirProposta(modelo_->chave(filtro_->mapToSource(indice).row()));
}

bool PaginaInicial::eventFilter(QObject* objeto, QEvent* evento) {
    // Only key presses are handled; every other event goes to the base class.
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Both Return and the keypad Enter count.
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (objeto == edtBusca_) {
        if (enter) {
            // Enter in the search box opens the table's current row.
            abreLinha(lista_->currentIndex());
            return true;
        }
        if (tecla->key() == Qt::Key_Down || tecla->key() == Qt::Key_PageDown) {
            // Down or Page Down moves focus to the list, choosing the first row if none is
            // current. The key is consumed, so it does not also move the selection.
            focaLista();
            return true;
        }
    } else if (objeto == lista_) {
        if (enter) {
            abreLinha(lista_->currentIndex());
            return true;
        }
        // Typing on the list searches it.
        const QString texto = tecla->text();
        // A printable, non-space character without Ctrl or Alt moves to the search box, so Shift
        // for capitals still passes. Space and shortcuts stay with the table.
        if (!texto.isEmpty() && texto.at(0).isPrint() && !texto.at(0).isSpace() &&
            !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            edtBusca_->setFocus();
            edtBusca_->insert(texto);
            return true;
        }
    }
    // Other keys keep their usual handling.
    return QWidget::eventFilter(objeto, evento);
}
