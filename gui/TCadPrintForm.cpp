/*
 * Builds the printer label and the five-button bar, then runs print, preview, printer set-up and
 * PDF against the report a derived dialog attaches. Print, preview and PDF each run with their
 * button disabled. Each one checks that a report is attached and calls the PreparaImpressao hook.
 * Pages are then laid out again unless defineRelatorio marked them as prepared, and preview always
 * lays them out again. The printer used is the one accepted in set-up, else a high-resolution
 * default built on first use. The first printed copy consumes the prepared-pages flag; the PDF
 * leaves it set.
 */
#include "gui/TCadPrintForm.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "gui/AcaoProtegida.h"
#include "gui/NomeiaControles.h"
#include "gui/VisualizaRelatorio.h"
#include "reports/proposta/RelatorioProposta.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

// Serves both as the label text and, with a period added, as the message when printing is refused.
const QString TCadPrintForm::kSemImpressora = QStringLiteral("Nenhuma impressora instalada");

namespace {

// Flat, text-only buttons that expand horizontally, so the five of them share the bar's width.
QToolButton* novoBotao(QWidget* pai, const QString& legenda, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setText(legenda);
    b->setToolTip(dica);
    b->setStatusTip(dica);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

bool haImpressora() {
    // Only the list of installed printer names is checked; an empty list means printing to a
    // native printer is refused.
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

} // namespace

TCadPrintForm::TCadPrintForm(Prompter& prompter, QWidget* parent)
    : TKivFormulario(parent), prompter_(prompter) {
    setWindowTitle(QStringLiteral("Listagem"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // While the dialog is open, it blocks input to every other window of the application.
    setWindowModality(Qt::ApplicationModal);
    resize(365, 256);

    GroupBox1_ = new QGroupBox(QStringLiteral("Impressora"), this);
    Impressora_ = new QLabel(GroupBox1_);
    QFont negrito(QStringLiteral("MS Sans Serif"));
    negrito.setPixelSize(12);
    negrito.setBold(true);
    Impressora_->setFont(negrito);
    (new QVBoxLayout(GroupBox1_))->addWidget(Impressora_);

    Panel2_ = new QWidget(this);
    Panel2_->setFixedHeight(30);
    Imprime_ = novoBotao(Panel2_, QStringLiteral("&Imprimir"), QStringLiteral("Imprimir relatório"));
    Visualiza_ = novoBotao(Panel2_, QStringLiteral("&Visualizar"), QStringLiteral("Visualizar relatório"));
    Configura_ = novoBotao(Panel2_, QStringLiteral("C&onfigurar"), QStringLiteral("Configurar impressora"));
    SalvaPdf_ = novoBotao(Panel2_, QStringLiteral("Salvar PDF"), QStringLiteral("Salvar o relatório em PDF"));
    Cancela_ = novoBotao(Panel2_, QStringLiteral("&Fechar"), QStringLiteral("Fechar"));
    auto* botoes = new QHBoxLayout(Panel2_);
    botoes->setContentsMargins(2, 2, 2, 2);
    for (QToolButton* b : {Imprime_, Visualiza_, Configura_, SalvaPdf_, Cancela_})
        botoes->addWidget(b);
    NomeiaControles({{"GroupBox1", GroupBox1_},
                     {"Impressora", Impressora_},
                     {"Panel2", Panel2_},
                     {"Imprime", Imprime_},
                     {"Visualiza", Visualiza_},
                     {"Configura", Configura_},
                     {"SalvaPdf", SalvaPdf_},
                     {"Cancela", Cancela_}});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(GroupBox1_);
    layout->addStretch(1);
    layout->addWidget(Panel2_);

    connect(Imprime_, &QToolButton::clicked, this, Protegido(prompter_, [this] { ImprimeClick(); }));
    connect(Visualiza_, &QToolButton::clicked, this, Protegido(prompter_, [this] { VisualizaClick(); }));
    connect(Configura_, &QToolButton::clicked, this, Protegido(prompter_, [this] { ConfiguraClick(); }));
    connect(SalvaPdf_, &QToolButton::clicked, this, Protegido(prompter_, [this] { SalvaPdfClick(); }));
    connect(Cancela_, &QToolButton::clicked, this, [this] { CancelaClick(); });
    // Escape closes the dialog; Enter moves to the next control (the base window's keys).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // Escape clicks Cancela_, so closing by key takes the same path as the button.
    connect(escape, &QShortcut::activated, Cancela_, &QToolButton::click);
    // Runs last, so Impressora_ already exists when the default printer's name is shown.
    FormCreate();
}

TCadPrintForm::~TCadPrintForm() = default;

QToolButton* TCadPrintForm::botao(Botao qual) const {
    // This order must match the enum Botao, which indexes the array directly: Botao::SalvaPdf has
    // the value 3 and gives SalvaPdf_.
    const std::array botoes{Imprime_, Visualiza_, Configura_, SalvaPdf_, Cancela_};
    return botoes[static_cast<size_t>(qual)];
}

void TCadPrintForm::FormCreate() {
    // When no default printer exists the name is empty, and the label shows kSemImpressora.
    mostraImpressora(QPrinterInfo::defaultPrinterName());
}

void TCadPrintForm::mostraImpressora(const QString& nome) {
    Impressora_->setText(nome.isEmpty() ? kSemImpressora : nome);
}

QPrinter& TCadPrintForm::impressora() {
    // Once a printer is configured, it takes precedence for every later call; the default printer
    // is built once and kept for reuse.
    if (configurada_)
        return *configurada_;
    if (!padrao_)
        padrao_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *padrao_;
}

void TCadPrintForm::defineImpressoraConfigurada(std::unique_ptr<QPrinter> impressora) {
    // Replacing the configured printer destroys the previous one.
    configurada_ = std::move(impressora);
}

void TCadPrintForm::comBotaoDesabilitado(QToolButton* botao, const std::function<void()>& acao) {
    botao->setEnabled(false);
    try {
        acao();
    } catch (...) {
        // The button is enabled again before the error is rethrown, so the caller still receives
        // it.
        botao->setEnabled(true);
        throw;
    }
    botao->setEnabled(true);
}

void TCadPrintForm::VerificaRelatorio() {
    if (Relatorio_)
        return;
    prompter_.info(QStringLiteral("Relatório não disponível."));
    // The user has already been told, so the action stops with OperacaoAbortada instead of going
    // on without a report.
    throw OperacaoAbortada();
}

void TCadPrintForm::ImprimeClick() {
    comBotaoDesabilitado(Imprime_, [this] {
        VerificaRelatorio();
        PreparaImpressao();
        QPrinter& destino = impressora();
        // Only native printer output needs an installed printer; output set to PDF in the set-up
        // dialog goes ahead without one.
        if (destino.outputFormat() == QPrinter::NativeFormat && !haImpressora())
            GeraErro(kSemImpressora + QStringLiteral("."));
        imprimePaginas();
    });
}

// One print job per copy: the first prints the prepared pages when they are marked so, every
// other one lays the report out again.
void TCadPrintForm::imprimePaginas() {
    QPrinter& destino = impressora();
    // A copy count below 1 is treated as 1, and the printer is set to one copy so each loop pass
    // prints exactly one. With 3 copies and prepared pages, the first job prints the prepared
    // pages and the other two lay the report out again.
    const int copias = std::max(1, destino.copyCount());
    destino.setCopyCount(1);
    try {
        for (int copia = 0; copia < copias; ++copia) {
            if (paginasPreparadas_)
                paginasPreparadas_ = false;
            else
                Relatorio_->prepara();
            ImprimeRelatorio(Relatorio_->paginas(), destino);
        }
    } catch (...) {
        // The user's copy count is restored whether the jobs succeed or fail, so the next print
        // and the set-up dialog see it again.
        destino.setCopyCount(copias);
        throw;
    }
    destino.setCopyCount(copias);
}

void TCadPrintForm::VisualizaClick() {
    comBotaoDesabilitado(Visualiza_, [this] {
        VerificaRelatorio();
        PreparaImpressao();
        // The preview lays the pages out itself.
        Relatorio_->prepara();
        VisualizaRelatorio(this, prompter(), *Relatorio_, impressora(), nomePdfSugerido());
    });
}

bool TCadPrintForm::executaSetupPrinter(QPrinter& destino) {
    // The dialog edits destino in place; on Cancel the caller decides what to do with the changed
    // printer.
    QPrintDialog dialogo(&destino, this);
    dialogo.setWindowTitle(QStringLiteral("Configurar impressora"));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // When the output goes to a PDF file, the label shows the file's name instead of a printer
    // name.
    mostraImpressora(destino.outputFormat() == QPrinter::PdfFormat ? destino.outputFileName()
                                                                   : destino.printerName());
    return true;
}

void TCadPrintForm::ConfiguraClick() {
    // Set-up runs on a fresh printer, so Cancel leaves the configured printer, and any reference
    // to it, untouched.
    auto temporaria = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!executaSetupPrinter(*temporaria))
        return;
    defineImpressoraConfigurada(std::move(temporaria));
    // The report's page stays A4, and only the orientation chosen in the dialog is applied to it.
    if (Relatorio_)
        Relatorio_->QuickRep1().defineTamanho(QPageSize(QPageSize::A4),
                                              impressoraConfigurada()->pageLayout().orientation());
}

void TCadPrintForm::SalvaPdfClick() {
    comBotaoDesabilitado(SalvaPdf_, [this] {
        VerificaRelatorio();
        PreparaImpressao();
        // The PDF reuses prepared pages without clearing the flag, so a print that follows can
        // still take them as they are.
        if (!paginasPreparadas_)
            Relatorio_->prepara();
        SalvaRelatorioPdf(prompter(), *Relatorio_, nomePdfSugerido());
    });
}

QString TCadPrintForm::nomePdfSugerido() const {
    // Derived dialogs override this to suggest a name of their own.
    return QStringLiteral("Relatorio.pdf");
}

void TCadPrintForm::CancelaClick() {
    // The base window sets WA_DeleteOnClose, so closing also frees the dialog.
    close();
}
