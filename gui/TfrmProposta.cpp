#include "gui/TfrmProposta.h"

#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "gui/Aplicacao.h"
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

struct TfrmProposta::Listas {
    std::vector<FornecedorImpressao> fornecedores;
    std::vector<EntidadeImpressao> entidades;
    std::vector<CabecalhoProposta> processos;
};

void ComboProcura::showPopup() {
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
    entrando_ = true;
    try {
        aoEntrar();
    } catch (...) {
        entrando_ = false;
        throw;
    }
    entrando_ = false;
}

TfrmProposta::TfrmProposta(QWidget* parent) : TCadPrintForm(parent), listas_(std::make_unique<Listas>()) {
    setWindowTitle(QStringLiteral("Relatório de Proposta"));
    defineContextoAjuda(kContextoAjuda);
    resize(396, 288);

    cbxFornecedor = new QComboBox;
    cbxFornecedor->setEditable(true);
    cbxFornecedor->setInsertPolicy(QComboBox::NoInsert);
    cbxFornecedor->completer()->setCompletionMode(QCompleter::PopupCompletion);
    cbxFornecedor->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    cbxFornecedor->setToolTip(QStringLiteral("Selecione o Fornecedor."));
    cbxGestora = new QComboBox;
    cbxGestora->setToolTip(QStringLiteral("Selecione a Unid. Gestora."));
    edtAno = new QLineEdit;
    edtAno->setFixedWidth(49);
    edtAno->setToolTip(QStringLiteral("Digite o Ano."));
    wwDBLookupCombo2 = new ComboProcura;
    wwDBLookupCombo2->setEditable(true);
    wwDBLookupCombo2->setInsertPolicy(QComboBox::NoInsert);
    wwDBLookupCombo2->setToolTip(QStringLiteral("Selecione o Processo."));
    chkDetalhamento = new QCheckBox(QStringLiteral("Imprime Detalhamento do Produto?"));
    chkDetalhamento->setChecked(true);
    chkCOTAPRINCIPAL = new QCheckBox(QStringLiteral("Utilizar Cota Principal"));
    for (QWidget* w : std::initializer_list<QWidget*>{cbxFornecedor, cbxGestora, edtAno, wwDBLookupCombo2})
        w->setStatusTip(w->toolTip());

    auto* campos = new QWidget;
    auto* grade = new QGridLayout(campos);
    grade->setContentsMargins(4, 4, 4, 4);
    grade->addWidget(rotulo(QStringLiteral("Fornecedor: "), cbxFornecedor), 0, 0);
    grade->addWidget(cbxFornecedor, 0, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("Órgão/Entidade:"), cbxGestora), 1, 0);
    grade->addWidget(cbxGestora, 1, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("Ano: "), edtAno), 2, 0);
    grade->addWidget(edtAno, 2, 1);
    grade->addWidget(rotulo(QStringLiteral("Processo: "), wwDBLookupCombo2), 2, 2);
    grade->addWidget(wwDBLookupCombo2, 2, 3);
    grade->addWidget(chkDetalhamento, 3, 0, 1, 4);
    grade->addWidget(chkCOTAPRINCIPAL, 4, 0, 1, 4);
    grade->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, campos);
    setTabOrder(cbxFornecedor, cbxGestora);
    setTabOrder(cbxGestora, edtAno);
    setTabOrder(edtAno, wwDBLookupCombo2);
    setTabOrder(wwDBLookupCombo2, chkDetalhamento);
    setTabOrder(chkDetalhamento, chkCOTAPRINCIPAL);

    connect(cbxFornecedor, &QComboBox::activated, this, Protegido([this] { cbxFornecedorChange(); }));
    connect(cbxFornecedor->lineEdit(), &QLineEdit::editingFinished, this,
            Protegido([this] { cbxFornecedorNotInList(); }));
    connect(cbxGestora, &QComboBox::activated, this, Protegido([this] { cbxGestoraChange(); }));
    wwDBLookupCombo2->antesAbrir = [this] {
        bool aberta = false;
        Aplicacao::executaProtegido([&] { aberta = wwDBLookupCombo2BeforeDropDown(); });
        return aberta;
    };
    wwDBLookupCombo2->aoEntrar = [this] { Aplicacao::executaProtegido([this] { wwDBLookupCombo2Enter(); }); };
    connect(wwDBLookupCombo2, &QComboBox::currentTextChanged, this,
            Protegido([this] { wwDBLookupCombo2Change(); }));
    FormCreate();
}

TfrmProposta::~TfrmProposta() {
    FechaAguarde(aguarde_);
    // The reports go before the base's printers: none refers to the other, but keep it plain.
    defineRelatorio(nullptr);
    relatorios_.clear();
}

// The main-quota option is offered, unticked, only to the municipality that asks for it;
// everywhere else it stays hidden and ticked.
void TfrmProposta::FormCreate() {
    const QSqlDatabase db = BancoOfertix();
    listas_->entidades = ListaEntidadesImpressao(db);
    cbxGestora->clear();
    for (const EntidadeImpressao& e : listas_->entidades)
        cbxGestora->addItem(e.desGestora);
    cbxGestora->setCurrentIndex(-1);
    const bool oferece = OfereceCotaPrincipal(db);
    chkCOTAPRINCIPAL->setChecked(!oferece);
    chkCOTAPRINCIPAL->setVisible(oferece);

    listas_->fornecedores = ListaFornecedoresImpressao(db);
    cbxFornecedor->clear();
    for (const FornecedorImpressao& f : listas_->fornecedores)
        cbxFornecedor->addItem(f.nome);
    cbxFornecedor->setCurrentIndex(-1);
    cbxFornecedor->setEditText({});
}

void TfrmProposta::fechaProcessos() {
    listas_->processos.clear();
    atual_.reset();
    const QSignalBlocker bloqueio(wwDBLookupCombo2);
    wwDBLookupCombo2->clear();
}

// A chosen supplier or entity restricts the process list; the other keeps its restriction while
// its box has text.
void TfrmProposta::cbxFornecedorChange() {
    fechaProcessos();
    const int i = cbxFornecedor->currentIndex();
    filtroDocumento_ = i >= 0 ? listas_->fornecedores[size_t(i)].cpfCnpj : QString();
    if (cbxGestora->currentText().isEmpty())
        filtroMunicipio_.clear();
}

void TfrmProposta::cbxGestoraChange() {
    fechaProcessos();
    const int i = cbxGestora->currentIndex();
    filtroMunicipio_ = i >= 0 ? listas_->entidades[size_t(i)].municipio : QString();
    if (cbxFornecedor->currentText().isEmpty())
        filtroDocumento_.clear();
}

void TfrmProposta::cbxFornecedorNotInList() {
    const QString texto = cbxFornecedor->currentText();
    if (texto.isEmpty())
        return;
    const int i = cbxFornecedor->findText(texto, Qt::MatchFixedString);
    if (i >= 0) {
        if (i != cbxFornecedor->currentIndex() ||
            filtroDocumento_ != listas_->fornecedores[size_t(i)].cpfCnpj) {
            cbxFornecedor->setCurrentIndex(i);
            cbxFornecedorChange();
        }
        return;
    }
    Aplicacao::prompter().info(QStringLiteral("Fornecedor não encontrado."));
    cbxFornecedor->setEditText({});
}

bool TfrmProposta::abreProcessos() {
    fechaProcessos();
    const QString ano = edtAno->text().trimmed();
    if (ano.isEmpty()) {
        Aplicacao::prompter().warning(QStringLiteral("Preencha o ano"));
        edtAno->setFocus();
        return false;
    }
    bool inteiro = false;
    const int valor = ano.toInt(&inteiro);
    if (!inteiro) {
        Aplicacao::prompter().error(QStringLiteral("Ano Inválido"));
        edtAno->setFocus();
        return false;
    }
    listas_->processos = ListaProcessosImpressao(BancoOfertix(), valor, filtroDocumento_, filtroMunicipio_);
    const QSignalBlocker bloqueio(wwDBLookupCombo2);
    for (const CabecalhoProposta& c : listas_->processos)
        wwDBLookupCombo2->addItem(c.chave.processo);
    wwDBLookupCombo2->setCurrentIndex(-1);
    return true;
}

bool TfrmProposta::wwDBLookupCombo2BeforeDropDown() {
    return abreProcessos();
}

void TfrmProposta::wwDBLookupCombo2Enter() {
    abreProcessos();
}

void TfrmProposta::wwDBLookupCombo2Change() {
    atual_.reset();
    const QString texto = wwDBLookupCombo2->currentText();
    for (size_t i = 0; i < listas_->processos.size(); ++i)
        if (listas_->processos[i].chave.processo.compare(texto, Qt::CaseInsensitive) == 0) {
            atual_ = i;
            break;
        }
}

const CabecalhoProposta* TfrmProposta::processoAtual() const {
    return atual_ ? &listas_->processos[*atual_] : nullptr;
}

// Refuses a proposal never exported; builds the report of the process's kind, counts its pages
// for the footer's "/ N" and, for printing, lays it out again with the total; marks the pages
// as prepared and attaches the report. The database is only read.
void TfrmProposta::CarregaRelatorio(QToolButton* botao, bool detalhe, bool paraImprimir, bool cotaPrincipal) {
    comBotaoDesabilitado(botao, [&] {
        struct FechaAviso {
            QPointer<TfrmProgressWait>& aviso;
            ~FechaAviso() { FechaAguarde(aviso); }
        } fecha{aguarde_};
        const CabecalhoProposta* processo = processoAtual();
        if (!processo) {
            Aplicacao::prompter().error(kPropostaNaoExportada);
            throw OperacaoAbortada();
        }
        PropostaImpressa proposta;
        try {
            proposta = CarregaPropostaImpressa(BancoOfertix(), processo->chave);
        } catch (const Erro& e) {
            if (e.mensagem() != kPropostaNaoExportada)
                throw;
            Aplicacao::prompter().error(kPropostaNaoExportada);
            throw OperacaoAbortada();
        }
        MostraAguarde(aguarde_, this, QStringLiteral("Aguarde, Carregando Informações do Banco de Dados..."));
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
        nomePdf_ = proposta.nomeArquivoPdf;
    });
}

void TfrmProposta::ImprimeClick() {
    CarregaRelatorio(Imprime, chkDetalhamento->isChecked(), true, chkCOTAPRINCIPAL->isChecked());
    TCadPrintForm::ImprimeClick();
}

void TfrmProposta::VisualizaClick() {
    CarregaRelatorio(Visualiza, chkDetalhamento->isChecked(), false, chkCOTAPRINCIPAL->isChecked());
    TCadPrintForm::VisualizaClick();
}

void TfrmProposta::SalvaPdfClick() {
    CarregaRelatorio(SalvaPdf, chkDetalhamento->isChecked(), true, chkCOTAPRINCIPAL->isChecked());
    TCadPrintForm::SalvaPdfClick();
}

void TfrmProposta::ConfiguraClick() {
    auto configurada = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinter* atual = impressoraConfigurada()) {
        configurada->setPrinterName(atual->printerName());
        configurada->setPageLayout(atual->pageLayout());
        configurada->setCopyCount(atual->copyCount());
    }
    if (!executaSetupPrinter(*configurada))
        return;
    defineImpressoraConfigurada(std::move(configurada));
    if (RelatorioProposta* r = relatorio())
        r->QuickRep1().defineTamanho(QPageSize(QPageSize::A4),
                                     impressoraConfigurada()->pageLayout().orientation());
}

QString TfrmProposta::nomePdfSugerido() const {
    return nomePdf_.isEmpty() ? TCadPrintForm::nomePdfSugerido() : nomePdf_;
}
