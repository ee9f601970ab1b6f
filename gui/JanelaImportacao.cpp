#include "gui/JanelaImportacao.h"

#include "gui/Aplicacao.h"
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

JanelaImportacao::JanelaImportacao(const QString& titulo, int contextoAjuda, const QString& rotuloArquivo,
                                   const QString& legendaBotao, QWidget* parent)
    : TKivFormulario(parent) {
    setWindowTitle(titulo);
    defineContextoAjuda(contextoAjuda);

    edtArquivoXml = new CaixaCaminho(this);
    // Room for a usual path; a longer one is elided in the middle.
    edtArquivoXml->setMinimumWidth(edtArquivoXml->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    edtArquivoXml->setObjectName("edtArquivoXml");
    edtArquivoXml->setToolTip(QStringLiteral("Indica o caminho do arquivo XML a ser importado."));
    btnProcurarXml = new QToolButton(this);
    btnProcurarXml->setText(QStringLiteral("..."));
    btnProcurarXml->setToolTip(QStringLiteral("Clique aqui para selecionar o aquivo XML a ser importado."));
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(edtArquivoXml);
    linhaArquivo->addWidget(btnProcurarXml);

    lblAcao = new QLabel(this);
    lblAcao->setObjectName("lblAcao");
    QFont negrito = lblAcao->font();
    negrito.setBold(true);
    lblAcao->setFont(negrito);
    // Every step shows whole.
    const QFontMetrics medidas(negrito);
    int largura = 0;
    for (const QString& passo :
         {TextosImportacao::kAnalisando, TextosImportacao::kApagando, TextosImportacao::kPasso1,
          TextosImportacao::kPasso2, TextosImportacao::kPasso3, TextosImportacao::kPasso4})
        largura = std::max(largura, medidas.horizontalAdvance(passo));
    lblAcao->setMinimumWidth(largura + 8);

    pbImportacaoXML = new QProgressBar(this);
    pbImportacaoXML->setObjectName("pbImportacaoXML");
    pbImportacaoXML->setTextVisible(false);
    pbImportacaoXML->setRange(0, 1);
    pbImportacaoXML->setValue(0);
    pbImportacaoXML->setToolTip(
        QStringLiteral("Demonstra os passos realizados pelo sistema durante a importação do aquivo XML."));

    btnImportarXML = new QPushButton(legendaBotao, this);
    btnImportarXML->setObjectName("btnImportarXML");
    btnImportarXML->setToolTip(QStringLiteral("Clique aqui para iniciar a importação do arquivo XML."));

    formulario_ = new QFormLayout;
    formulario_->addRow(rotuloArquivo, linhaArquivo);
    QString nomeArquivo = rotuloArquivo;
    edtArquivoXml->setAccessibleName(nomeArquivo.remove(QLatin1Char(':')).trimmed());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario_);
    linhaAcao_ = new QHBoxLayout;
    linhaAcao_->addWidget(lblAcao, 1);
    layout->addLayout(linhaAcao_);
    layout->addWidget(pbImportacaoXML);
    layout->addWidget(btnImportarXML, 0, Qt::AlignRight);

    btnProcurarXml->setFocusPolicy(Qt::StrongFocus);
    btnProcurarXml->setAccessibleName(QStringLiteral("Procurar arquivo XML"));
    ordemTabulacao({});

    connect(btnProcurarXml, &QToolButton::clicked, this, Protegido([this] { btnProcurarXmlClick(); }));
    connect(btnImportarXML, &QPushButton::clicked, this, [this] { btnImportarXMLClick(); });
}

void JanelaImportacao::ordemTabulacao(const QList<QWidget*>& controles) {
    QWidget* anterior = btnProcurarXml;
    setTabOrder(edtArquivoXml, btnProcurarXml);
    for (QWidget* controle : controles) {
        setTabOrder(anterior, controle);
        anterior = controle;
    }
    setTabOrder(anterior, btnImportarXML);
}

void JanelaImportacao::btnProcurarXmlClick() {
    const QString arquivo =
        Aplicacao::prompter().chooseOpenFile(windowTitle(), QStringLiteral("XML Document (*.xml)"));
    if (!arquivo.isEmpty())
        edtArquivoXml->setText(arquivo);
}

void JanelaImportacao::btnImportarXMLClick() {
    ProgressoImportacao progresso(ObservadorProgressoTela(lblAcao, pbImportacaoXML));
    const bool importou = Aplicacao::executaProtegido([&] { importa(progresso); });
    lblAcao->clear();
    if (importou)
        emit importado();
}
