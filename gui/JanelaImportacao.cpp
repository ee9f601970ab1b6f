/*
 * Base window for an import. It builds the file row, a bold step label, a progress bar and the
 * import button, and exposes formulario and linhaAcao so subclasses can add their own controls. A
 * subclass then calls ordemTabulacao with those controls. The import button runs the subclass's
 * importa inside ExecutaProtegido, reporting progress through ObservadorProgressoTela on the label
 * and bar, and emits importado only when the import succeeds. Browsing goes through the prompter's
 * file chooser.
 */
#include "gui/JanelaImportacao.h"

#include "core/Prompter.h"
#include "gui/AcaoProtegida.h"
#include "gui/CaixaCaminho.h"
#include "gui/ProgressoImportacaoTela.h"
#include "services/TextosImportacao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

JanelaImportacao::JanelaImportacao(Prompter& prompter, const QString& titulo, int contextoAjuda,
                                   const QString& rotuloArquivo, const QString& legendaBotao, QWidget* parent)
    : TKivFormulario(parent), prompter_(prompter) {
    setWindowTitle(titulo);
    defineContextoAjuda(contextoAjuda);

    edtArquivoXml_ = new CaixaCaminho(this);
    // Room for a usual path; a longer one is elided in the middle.
    edtArquivoXml_->setMinimumWidth(edtArquivoXml_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    edtArquivoXml_->setObjectName("edtArquivoXml");
    edtArquivoXml_->setToolTip(QStringLiteral("Indica o caminho do arquivo XML a ser importado."));
    btnProcurarXml_ = new QToolButton(this);
    btnProcurarXml_->setObjectName("btnProcurarXml");
    btnProcurarXml_->setText(QStringLiteral("..."));
    btnProcurarXml_->setToolTip(QStringLiteral("Clique aqui para selecionar o aquivo XML a ser importado."));
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(edtArquivoXml_);
    linhaArquivo->addWidget(btnProcurarXml_);

    lblAcao_ = new QLabel(this);
    lblAcao_->setObjectName("lblAcao");
    QFont negrito = lblAcao_->font();
    negrito.setBold(true);
    lblAcao_->setFont(negrito);
    // Every step shows whole.
    const QFontMetrics medidas(negrito);
    int largura = 0;
    // Each step text is measured in the bold font and the widest one sets the label's minimum
    // width, plus 8 px, so no step is cut off.
    for (const QString& passo :
         {TextosImportacao::kAnalisando, TextosImportacao::kApagando, TextosImportacao::kPasso1,
          TextosImportacao::kPasso2, TextosImportacao::kPasso3, TextosImportacao::kPasso4})
        largura = std::max(largura, medidas.horizontalAdvance(passo));
    lblAcao_->setMinimumWidth(largura + 8);

    pbImportacaoXML_ = new QProgressBar(this);
    pbImportacaoXML_->setObjectName("pbImportacaoXML");
    pbImportacaoXML_->setTextVisible(false);
    // A range of 0–1 at value 0 shows an empty bar; a 0–0 range would show Qt's busy animation
    // instead.
    pbImportacaoXML_->setRange(0, 1);
    pbImportacaoXML_->setValue(0);
    pbImportacaoXML_->setToolTip(
        QStringLiteral("Demonstra os passos realizados pelo sistema durante a importação do aquivo XML."));

    btnImportarXML_ = new QPushButton(legendaBotao, this);
    btnImportarXML_->setObjectName("btnImportarXML");
    btnImportarXML_->setToolTip(QStringLiteral("Clique aqui para iniciar a importação do arquivo XML."));

    formulario_ = new QFormLayout;
    formulario_->addRow(rotuloArquivo, linhaArquivo);
    // Copied because remove changes the string in place. A label such as "Arquivo XML:" gives the
    // accessible name "Arquivo XML".
    QString nomeArquivo = rotuloArquivo;
    edtArquivoXml_->setAccessibleName(nomeArquivo.remove(QLatin1Char(':')).trimmed());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario_);
    linhaAcao_ = new QHBoxLayout;
    linhaAcao_->addWidget(lblAcao_, 1);
    layout->addLayout(linhaAcao_);
    layout->addWidget(pbImportacaoXML_);
    layout->addWidget(btnImportarXML_, 0, Qt::AlignRight);

    btnProcurarXml_->setFocusPolicy(Qt::StrongFocus);
    btnProcurarXml_->setAccessibleName(QStringLiteral("Procurar arquivo XML"));
    // With no extra controls the order is file box, browse button, import button.
    ordemTabulacao({});

    // Browsing is wrapped so its errors reach the prompter. The import is not wrapped here,
    // because btnImportarXMLClick already runs it through ExecutaProtegido.
    connect(btnProcurarXml_, &QToolButton::clicked, this,
            Protegido(prompter_, [this] { btnProcurarXmlClick(); }));
    connect(btnImportarXML_, &QPushButton::clicked, this, [this] { btnImportarXMLClick(); });
}

// setTabOrder(a, b) puts b right after a. With controles {c1, c2} the chain is file box → browse →
// c1 → c2 → import button.
void JanelaImportacao::ordemTabulacao(const QList<QWidget*>& controles) {
    QWidget* anterior = btnProcurarXml_;
    setTabOrder(edtArquivoXml_, btnProcurarXml_);
    for (QWidget* controle : controles) {
        setTabOrder(anterior, controle);
        anterior = controle;
    }
    setTabOrder(anterior, btnImportarXML_);
}

QString JanelaImportacao::arquivo() const {
    return edtArquivoXml_->text();
}

void JanelaImportacao::btnProcurarXmlClick() {
    const QString arquivo = prompter_.chooseOpenFile(windowTitle(), QStringLiteral("XML Document (*.xml)"));
    // An empty result means the user cancelled, so the path already typed is kept.
    if (!arquivo.isEmpty())
        edtArquivoXml_->setText(arquivo);
}

void JanelaImportacao::btnImportarXMLClick() {
    // The observer writes each reported step and position straight into the label and bar of this
    // window.
    ProgressoImportacao progresso(ObservadorProgressoTela(lblAcao_, pbImportacaoXML_));
    const bool importou = ExecutaProtegido(prompter_, [&] { importa(progresso); });
    // The label is cleared whether the import succeeded or failed; the bar keeps its last value.
    lblAcao_->clear();
    if (importou)
        emit importado();
}
