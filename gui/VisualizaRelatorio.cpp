/*
 * Shows a report's prepared pages in Qt's print preview and saves them as PDF. The preview's extra
 * command and a direct call both use SalvaRelatorioPdf, which asks for a file, ensures the .pdf
 * ending, writes the file and says where it went.
 */
#include "gui/VisualizaRelatorio.h"

#include "core/Prompter.h"
#include "gui/AcaoProtegida.h"
#include "reports/motor/DesenhaRelatorio.h"
#include "reports/proposta/RelatorioProposta.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

void VisualizaRelatorio(QWidget* pai, Prompter& prompter, RelatorioProposta& relatorio, QPrinter& impressora,
                        const QString& nomePdf) {
    QPrintPreviewDialog visualizacao(&impressora, pai);
    visualizacao.setWindowTitle(QStringLiteral("Visualizar relatório"));
    visualizacao.setWindowState(Qt::WindowMaximized);
    ConectaVisualizacao(visualizacao, relatorio.paginas());
    // The save command is added only when the dialog has a tool bar; without one, the preview
    // still opens.
    if (auto* barra = visualizacao.findChild<QToolBar*>()) {
        barra->addSeparator();
        QAction* salvar = barra->addAction(QStringLiteral("Salvar PDF"));
        salvar->setObjectName(QStringLiteral("SalvarPdf"));
        salvar->setToolTip(QStringLiteral("Salvar o relatório em PDF"));
        // prompter and relatorio are captured by reference. This holds because exec() below blocks
        // until the dialog closes. nomePdf is copied.
        QObject::connect(salvar, &QAction::triggered, &visualizacao,
                         Protegido(prompter, [&prompter, &relatorio, nomePdf] {
                             SalvaRelatorioPdf(prompter, relatorio, nomePdf);
                         }));
    }
    visualizacao.exec();
}

bool SalvaRelatorioPdf(Prompter& prompter, RelatorioProposta& relatorio, const QString& nomePdf) {
    // The suggested file goes in the user's documents folder.
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString caminho = prompter.chooseSaveFile(
        QStringLiteral("Salvar PDF"), QStringLiteral("Arquivos PDF (*.pdf)"), QDir(pasta).filePath(nomePdf));
    if (caminho.isEmpty())
        return false;
    // The ending check ignores case, so "relatorio.PDF" stays as typed, while "relatorio" becomes
    // "relatorio.pdf".
    if (!caminho.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        caminho += QStringLiteral(".pdf");
    GravaPdf(relatorio.paginas(), caminho, relatorio.metadados());
    prompter.info(QStringLiteral("PDF gravado em:\n%1").arg(QDir::toNativeSeparators(caminho)));
    return true;
}
