/*
 * Implements the proposal-report screen. Supplier and entity combos restrict a list of processes
 * for a typed year, and the print buttons load the chosen process's proposal into a report.
 * FormCreate fills the supplier and entity boxes from the database. Choosing either one sets
 * filtroDocumento_ or filtroMunicipio_ and empties the process list; entering or opening the
 * process box reloads that list with the filters, and the process text sets atual_, an index into
 * listas_->processos. CarregaRelatorio builds a report kept in relatorios_, shows the wait window
 * while it works, and hands the report to the base's print, preview or PDF action.
 */
#include "gui/TfrmProposta.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "gui/AcaoProtegida.h"
#include "gui/NomeiaControles.h"
#include "gui/TfrmProgressWait.h"
#include "reports/CriaRelatorioProposta.h"
#include "services/ImprimeProposta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kContextoAjuda = 111;

QLabel* rotulo(const QString& texto, QWidget* controle) {
    auto* r = new QLabel(texto);
    r->setBuddy(controle);
    return r;
}

} // namespace

// Each vector runs parallel to its combo box: item i of the box is element i of the vector, which
// is how currentIndex turns into a record.
struct TfrmProposta::Listas {
    std::vector<FornecedorImpressao> fornecedores;
    std::vector<EntidadeImpressao> entidades;
    std::vector<CabecalhoProposta> processos;
};

void ComboProcura::showPopup() {
    // antesAbrir can veto the drop-down: when it returns false, for example because the year is
    // missing, the list stays closed.
    if (antesAbrir && !antesAbrir())
        return;
    QComboBox::showPopup();
}

void ComboProcura::focusInEvent(QFocusEvent* evento) {
    QComboBox::focusInEvent(evento);
    // Only a real entry: not the focus coming back when its own list or a message box closes.
    const Qt::FocusReason motivo = evento->reason();
    if (entrando_ || !aoEntrar || motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason)
        return;
    // The flag is cleared on both the normal path and the throwing path, so an exception in
    // aoEntrar cannot leave the box ignoring later entries.
    entrando_ = true;
    try {
        aoEntrar();
    } catch (...) {
        entrando_ = false;
        throw;
    }
    entrando_ = false;
}

TfrmProposta::TfrmProposta(const QSqlDatabase& db, Prompter& prompter, QWidget* parent)
    : TCadPrintForm(prompter, parent), db_(db), listas_(std::make_unique<Listas>()) {
    setWindowTitle(QStringLiteral("Relatório de Proposta"));
    defineContextoAjuda(kContextoAjuda);
    resize(396, 288);

    cbxFornecedor_ = new QComboBox;
    cbxFornecedor_->setEditable(true);
    cbxFornecedor_->setInsertPolicy(QComboBox::NoInsert);
    cbxFornecedor_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    cbxFornecedor_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    cbxFornecedor_->setToolTip(QStringLiteral("Selecione o Fornecedor."));
    cbxGestora_ = new QComboBox;
    cbxGestora_->setToolTip(QStringLiteral("Selecione a Unid. Gestora."));
    edtAno_ = new QLineEdit;
    edtAno_->setFixedWidth(49);
    edtAno_->setToolTip(QStringLiteral("Digite o Ano."));
    wwDBLookupCombo2_ = new ComboProcura;
    wwDBLookupCombo2_->setEditable(true);
    wwDBLookupCombo2_->setInsertPolicy(QComboBox::NoInsert);
    wwDBLookupCombo2_->setToolTip(QStringLiteral("Selecione o Processo."));
    chkDetalhamento_ = new QCheckBox(QStringLiteral("Imprime Detalhamento do Produto?"));
    chkDetalhamento_->setChecked(true);
    chkCOTAPRINCIPAL_ = new QCheckBox(QStringLiteral("Utilizar Cota Principal"));
    NomeiaControles({{"cbxFornecedor", cbxFornecedor_},
                     {"cbxGestora", cbxGestora_},
                     {"edtAno", edtAno_},
                     {"wwDBLookupCombo2", wwDBLookupCombo2_},
                     {"chkDetalhamento", chkDetalhamento_},
                     {"chkCOTAPRINCIPAL", chkCOTAPRINCIPAL_}});
    // The status tips copy the tooltips, so each hint also shows in a status bar.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbxFornecedor_, cbxGestora_, edtAno_, wwDBLookupCombo2_})
        w->setStatusTip(w->toolTip());

    auto* campos = new QWidget;
    auto* grade = new QGridLayout(campos);
    grade->setContentsMargins(4, 4, 4, 4);
    grade->addWidget(rotulo(QStringLiteral("Fornecedor: "), cbxFornecedor_), 0, 0);
    grade->addWidget(cbxFornecedor_, 0, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("Órgão/Entidade:"), cbxGestora_), 1, 0);
    grade->addWidget(cbxGestora_, 1, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("Ano: "), edtAno_), 2, 0);
    grade->addWidget(edtAno_, 2, 1);
    grade->addWidget(rotulo(QStringLiteral("Processo: "), wwDBLookupCombo2_), 2, 2);
    grade->addWidget(wwDBLookupCombo2_, 2, 3);
    grade->addWidget(chkDetalhamento_, 3, 0, 1, 4);
    grade->addWidget(chkCOTAPRINCIPAL_, 4, 0, 1, 4);
    grade->setColumnStretch(3, 1);
    // Assumes the base's layout is a QVBoxLayout; the fields go right after its first item.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, campos);
    setTabOrder(cbxFornecedor_, cbxGestora_);
    setTabOrder(cbxGestora_, edtAno_);
    setTabOrder(edtAno_, wwDBLookupCombo2_);
    setTabOrder(wwDBLookupCombo2_, chkDetalhamento_);
    setTabOrder(chkDetalhamento_, chkCOTAPRINCIPAL_);

    // activated fires only on a user's choice and not on setCurrentIndex, so the resets in
    // FormCreate do not touch the filters; typed text is checked when editing finishes.
    connect(cbxFornecedor_, &QComboBox::activated, this,
            Protegido(prompter, [this] { cbxFornecedorChange(); }));
    connect(cbxFornecedor_->lineEdit(), &QLineEdit::editingFinished, this,
            Protegido(prompter, [this] { cbxFornecedorNotInList(); }));
    connect(cbxGestora_, &QComboBox::activated, this, Protegido(prompter, [this] { cbxGestoraChange(); }));
    // If the protected call does not complete, aberta stays false and the list does not open.
    wwDBLookupCombo2_->antesAbrir = [this] {
        bool aberta = false;
        ExecutaProtegido(this->prompter(), [&] { aberta = wwDBLookupCombo2BeforeDropDown(); });
        return aberta;
    };
    wwDBLookupCombo2_->aoEntrar = [this] {
        ExecutaProtegido(this->prompter(), [this] { wwDBLookupCombo2Enter(); });
    };
    connect(wwDBLookupCombo2_, &QComboBox::currentTextChanged, this,
            Protegido(prompter, [this] { wwDBLookupCombo2Change(); }));
    FormCreate();
}

TfrmProposta::~TfrmProposta() {
    // Closes any wait window still open, so it does not outlive the screen.
    FechaAguarde(aguarde_);
    // The reports go before the base's printers: none refers to the other, but keep it plain.
    defineRelatorio(nullptr);
    relatorios_.clear();
}

// The main-quota option is offered, unticked, only to the municipality that asks for it;
// everywhere else it stays hidden and ticked.
void TfrmProposta::FormCreate() {
    listas_->entidades = ListaEntidadesImpressao(db_);
    cbxGestora_->clear();
    for (const EntidadeImpressao& e : listas_->entidades)
        cbxGestora_->addItem(e.desGestora);
    // With no entity chosen, no municipality filter applies until the user picks one.
    cbxGestora_->setCurrentIndex(-1);
    const bool oferece = OfereceCotaPrincipal(db_);
    chkCOTAPRINCIPAL_->setChecked(!oferece);
    chkCOTAPRINCIPAL_->setVisible(oferece);

    listas_->fornecedores = ListaFornecedoresImpressao(db_);
    cbxFornecedor_->clear();
    for (const FornecedorImpressao& f : listas_->fornecedores)
        cbxFornecedor_->addItem(f.nome);
    cbxFornecedor_->setCurrentIndex(-1);
    // With empty edit text, cbxFornecedorNotInList does nothing at startup, because it returns on
    // empty text.
    cbxFornecedor_->setEditText({});
}

void TfrmProposta::fechaProcessos() {
    // Runs before every filter change and every reload so atual_ never indexes a stale list;
    // signals are blocked so that clearing the box does not run wwDBLookupCombo2Change.
    listas_->processos.clear();
    atual_.reset();
    const QSignalBlocker bloqueio(wwDBLookupCombo2_);
    wwDBLookupCombo2_->clear();
}

// A chosen supplier or entity restricts the process list; the other keeps its restriction while
// its box has text.
void TfrmProposta::cbxFornecedorChange() {
    fechaProcessos();
    const int i = cbxFornecedor_->currentIndex();
    // Example: picking the supplier at index 2 sets filtroDocumento_ to fornecedores[2].cpfCnpj,
    // while an index of -1 clears the filter.
    filtroDocumento_ = i >= 0 ? listas_->fornecedores[size_t(i)].cpfCnpj : QString();
    if (cbxGestora_->currentText().isEmpty())
        filtroMunicipio_.clear();
}

void TfrmProposta::cbxGestoraChange() {
    fechaProcessos();
    const int i = cbxGestora_->currentIndex();
    filtroMunicipio_ = i >= 0 ? listas_->entidades[size_t(i)].municipio : QString();
    if (cbxFornecedor_->currentText().isEmpty())
        filtroDocumento_.clear();
}

void TfrmProposta::cbxFornecedorNotInList() {
    const QString texto = cbxFornecedor_->currentText();
    if (texto.isEmpty())
        return;
    // MatchFixedString compares without regard to case, so typed "abc" selects an item "ABC".
    const int i = cbxFornecedor_->findText(texto, Qt::MatchFixedString);
    if (i >= 0) {
        // The choice is applied again only if the index or the filter differs, so leaving an
        // unchanged box does not empty the process list.
        if (i != cbxFornecedor_->currentIndex() ||
            filtroDocumento_ != listas_->fornecedores[size_t(i)].cpfCnpj) {
            cbxFornecedor_->setCurrentIndex(i);
            cbxFornecedorChange();
        }
        return;
    }
    prompter().info(QStringLiteral("Fornecedor não encontrado."));
    // Unknown text is wiped, while the index and the filter stay as they were.
    cbxFornecedor_->setEditText({});
}

bool TfrmProposta::abreProcessos() {
    // The list is emptied first, so an invalid year leaves no processes and no selection.
    fechaProcessos();
    const QString ano = edtAno_->text().trimmed();
    if (ano.isEmpty()) {
        prompter().warning(QStringLiteral("Preencha o ano"));
        edtAno_->setFocus();
        return false;
    }
    bool inteiro = false;
    // toInt accepts any integer text, such as "0" or "-5"; only text that is not a number, such as
    // "20a3", is refused.
    const int valor = ano.toInt(&inteiro);
    if (!inteiro) {
        prompter().error(QStringLiteral("Ano Inválido"));
        edtAno_->setFocus();
        return false;
    }
    listas_->processos = ListaProcessosImpressao(db_, valor, filtroDocumento_, filtroMunicipio_);
    // Signals stay blocked while the box fills, so the first addItem does not select a process
    // through wwDBLookupCombo2Change; setting the index to -1 afterwards leaves nothing chosen.
    const QSignalBlocker bloqueio(wwDBLookupCombo2_);
    for (const CabecalhoProposta& c : listas_->processos)
        wwDBLookupCombo2_->addItem(c.chave.processo);
    wwDBLookupCombo2_->setCurrentIndex(-1);
    return true;
}

bool TfrmProposta::wwDBLookupCombo2BeforeDropDown() {
    return abreProcessos();
}

void TfrmProposta::wwDBLookupCombo2Enter() {
    // The result is ignored: a failed load has already warned the user and moved the focus to the
    // year.
    abreProcessos();
}

void TfrmProposta::wwDBLookupCombo2Change() {
    atual_.reset();
    const QString texto = wwDBLookupCombo2_->currentText();
    // Compares the typed or chosen text with the process numbers without regard to case; the first
    // match wins, and with no match atual_ stays empty.
    for (size_t i = 0; i < listas_->processos.size(); ++i)
        if (listas_->processos[i].chave.processo.compare(texto, Qt::CaseInsensitive) == 0) {
            atual_ = i;
            break;
        }
}

const CabecalhoProposta* TfrmProposta::processoAtual() const {
    // Null until a process text matches; the pointer stays valid only until the list is next
    // reloaded or cleared.
    return atual_ ? &listas_->processos[*atual_] : nullptr;
}

// Refuses a proposal never exported; builds the report of the process's kind, counts its pages
// for the footer's "/ N" and, for printing, lays it out again with the total; marks the pages
// as prepared and attaches the report. The database is only read.
void TfrmProposta::CarregaRelatorio(QToolButton* botao, bool detalhe, bool paraImprimir, bool cotaPrincipal) {
    comBotaoDesabilitado(botao, [&] {
        // Closes the wait window on every exit from the lambda, including the aborts thrown below.
        struct FechaAviso {
            QPointer<TfrmProgressWait>& aviso;
            ~FechaAviso() { FechaAguarde(aviso); }
        } fecha{aguarde_};
        const CabecalhoProposta* processo = processoAtual();
        if (!processo) {
            prompter().error(kPropostaNaoExportada);
            // Throwing ends the click here, so the base's print, preview or PDF action is never
            // reached without a report.
            throw OperacaoAbortada();
        }
        PropostaImpressa proposta;
        try {
            proposta = CarregaPropostaImpressa(db_, processo->chave);
        } catch (const Erro& e) {
            // Any other error goes on unchanged; only the not-exported case becomes this message.
            if (e.mensagem() != kPropostaNaoExportada)
                throw;
            prompter().error(kPropostaNaoExportada);
            throw OperacaoAbortada();
        }
        MostraAguarde(aguarde_, this, QStringLiteral("Aguarde, Carregando Informações do Banco de Dados..."));
        // Each load appends a new report and keeps the earlier ones until the screen is destroyed,
        // so a report the base still points to is never freed.
        relatorios_.push_back(CriaRelatorioProposta(proposta.proposta, detalhe, cotaPrincipal));
        RelatorioProposta& relatorio = *relatorios_.back();
        // The chosen printer's orientation before the pages are laid out, so that they are laid
        // out once for it.
        if (QPrinter* configurada = impressoraConfigurada())
            relatorio.QuickRep1().defineTamanho(QPageSize(QPageSize::A4),
                                                configurada->pageLayout().orientation());
        ContaPaginas(relatorio);
        if (paraImprimir) {
            AtualizaAguarde(aguarde_, QStringLiteral("Aguarde, Processando Contador de Página..."));
            relatorio.prepara();
        }
        defineRelatorio(&relatorio, true);
        // Kept for nomePdfSugerido.
        nomePdf_ = proposta.nomeArquivoPdf;
    });
}

void TfrmProposta::ImprimeClick() {
    // Printing and PDF pass paraImprimir as true so the page totals get laid out; the preview
    // passes false.
    CarregaRelatorio(botao(Botao::Imprime), chkDetalhamento_->isChecked(), true,
                     chkCOTAPRINCIPAL_->isChecked());
    TCadPrintForm::ImprimeClick();
}

void TfrmProposta::VisualizaClick() {
    CarregaRelatorio(botao(Botao::Visualiza), chkDetalhamento_->isChecked(), false,
                     chkCOTAPRINCIPAL_->isChecked());
    TCadPrintForm::VisualizaClick();
}

void TfrmProposta::SalvaPdfClick() {
    CarregaRelatorio(botao(Botao::SalvaPdf), chkDetalhamento_->isChecked(), true,
                     chkCOTAPRINCIPAL_->isChecked());
    TCadPrintForm::SalvaPdfClick();
}

void TfrmProposta::ConfiguraClick() {
    // A copy of the current setup is edited, so cancelling the dialog leaves the configured
    // printer untouched.
    auto configurada = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinter* atual = impressoraConfigurada()) {
        configurada->setPrinterName(atual->printerName());
        configurada->setPageLayout(atual->pageLayout());
        configurada->setCopyCount(atual->copyCount());
    }
    if (!executaSetupPrinter(*configurada))
        return;
    defineImpressoraConfigurada(std::move(configurada));
    // A report already loaded takes the new orientation at once.
    if (RelatorioProposta* r = relatorio())
        r->QuickRep1().defineTamanho(QPageSize(QPageSize::A4),
                                     impressoraConfigurada()->pageLayout().orientation());
}

QString TfrmProposta::nomePdfSugerido() const {
    // Falls back to the base's name until a report has been loaded.
    return nomePdf_.isEmpty() ? TCadPrintForm::nomePdfSugerido() : nomePdf_;
}
