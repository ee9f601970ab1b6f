#include "gui/TCadPrintForm.h"

#include "core/Erro.h"
#include "gui/Aplicacao.h"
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

const QString TCadPrintForm::kSemImpressora = QStringLiteral("Nenhuma impressora instalada");

namespace {

QToolButton* botao(QWidget* pai, const QString& legenda, const QString& dica) {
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
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

} // namespace

TCadPrintForm::TCadPrintForm(QWidget* parent) : TKivFormulario(parent) {
    setWindowTitle(QStringLiteral("Listagem"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    resize(365, 256);

    GroupBox1 = new QGroupBox(QStringLiteral("Impressora"), this);
    Impressora = new QLabel(GroupBox1);
    QFont negrito(QStringLiteral("MS Sans Serif"));
    negrito.setPixelSize(12);
    negrito.setBold(true);
    Impressora->setFont(negrito);
    (new QVBoxLayout(GroupBox1))->addWidget(Impressora);

    Panel2 = new QWidget(this);
    Panel2->setFixedHeight(30);
    Imprime = botao(Panel2, QStringLiteral("&Imprimir"), QStringLiteral("Imprimir relatório"));
    Visualiza = botao(Panel2, QStringLiteral("&Visualizar"), QStringLiteral("Visualizar relatório"));
    Configura = botao(Panel2, QStringLiteral("C&onfigurar"), QStringLiteral("Configurar impressora"));
    SalvaPdf = botao(Panel2, QStringLiteral("Salvar PDF"), QStringLiteral("Salvar o relatório em PDF"));
    Cancela = botao(Panel2, QStringLiteral("&Fechar"), QStringLiteral("Fechar"));
    auto* botoes = new QHBoxLayout(Panel2);
    botoes->setContentsMargins(2, 2, 2, 2);
    for (QToolButton* b : {Imprime, Visualiza, Configura, SalvaPdf, Cancela})
        botoes->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(GroupBox1);
    layout->addStretch(1);
    layout->addWidget(Panel2);

    connect(Imprime, &QToolButton::clicked, this, Protegido([this] { ImprimeClick(); }));
    connect(Visualiza, &QToolButton::clicked, this, Protegido([this] { VisualizaClick(); }));
    connect(Configura, &QToolButton::clicked, this, Protegido([this] { ConfiguraClick(); }));
    connect(SalvaPdf, &QToolButton::clicked, this, Protegido([this] { SalvaPdfClick(); }));
    connect(Cancela, &QToolButton::clicked, this, [this] { CancelaClick(); });
    // Escape closes the dialog; Enter moves to the next control (the base window's keys).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, Cancela, &QToolButton::click);
    FormCreate();
}

TCadPrintForm::~TCadPrintForm() = default;

void TCadPrintForm::FormCreate() {
    mostraImpressora(QPrinterInfo::defaultPrinterName());
}

void TCadPrintForm::mostraImpressora(const QString& nome) {
    Impressora->setText(nome.isEmpty() ? kSemImpressora : nome);
}

QPrinter& TCadPrintForm::impressora() {
    if (configurada_)
        return *configurada_;
    if (!padrao_)
        padrao_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *padrao_;
}

void TCadPrintForm::defineImpressoraConfigurada(std::unique_ptr<QPrinter> impressora) {
    configurada_ = std::move(impressora);
}

void TCadPrintForm::comBotaoDesabilitado(QToolButton* botao, const std::function<void()>& acao) {
    botao->setEnabled(false);
    try {
        acao();
    } catch (...) {
        botao->setEnabled(true);
        throw;
    }
    botao->setEnabled(true);
}

void TCadPrintForm::VerificaRelatorio() {
    if (Relatorio_)
        return;
    Aplicacao::prompter().info(QStringLiteral("Relatório não disponível."));
    throw OperacaoAbortada();
}

void TCadPrintForm::ImprimeClick() {
    comBotaoDesabilitado(Imprime, [this] {
        VerificaRelatorio();
        PreparaImpressao();
        QPrinter& destino = impressora();
        if (destino.outputFormat() == QPrinter::NativeFormat && !haImpressora())
            GeraErro(kSemImpressora + QStringLiteral("."));
        imprimePaginas();
    });
}

// One print job per copy: the first prints the prepared pages when they are marked so, every
// other one lays the report out again.
void TCadPrintForm::imprimePaginas() {
    QPrinter& destino = impressora();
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
        destino.setCopyCount(copias);
        throw;
    }
    destino.setCopyCount(copias);
}

void TCadPrintForm::VisualizaClick() {
    comBotaoDesabilitado(Visualiza, [this] {
        VerificaRelatorio();
        PreparaImpressao();
        // The preview lays the pages out itself.
        Relatorio_->prepara();
        VisualizaRelatorio(this, Aplicacao::prompter(), *Relatorio_, impressora(), nomePdfSugerido());
    });
}

bool TCadPrintForm::executaSetupPrinter(QPrinter& destino) {
    QPrintDialog dialogo(&destino, this);
    dialogo.setWindowTitle(QStringLiteral("Configurar impressora"));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    mostraImpressora(destino.outputFormat() == QPrinter::PdfFormat ? destino.outputFileName()
                                                                   : destino.printerName());
    return true;
}

void TCadPrintForm::ConfiguraClick() {
    auto temporaria = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!executaSetupPrinter(*temporaria))
        return;
    defineImpressoraConfigurada(std::move(temporaria));
    if (Relatorio_)
        Relatorio_->QuickRep1().defineTamanho(QPageSize(QPageSize::A4),
                                              impressoraConfigurada()->pageLayout().orientation());
}

void TCadPrintForm::SalvaPdfClick() {
    comBotaoDesabilitado(SalvaPdf, [this] {
        VerificaRelatorio();
        PreparaImpressao();
        if (!paginasPreparadas_)
            Relatorio_->prepara();
        SalvaRelatorioPdf(Aplicacao::prompter(), *Relatorio_, nomePdfSugerido());
    });
}

QString TCadPrintForm::nomePdfSugerido() const {
    return QStringLiteral("Relatorio.pdf");
}

void TCadPrintForm::CancelaClick() {
    close();
}
