#include "core/Versao.h"
#include "data/PastaDados.h"
#include "gui/Aplicacao.h"
#include "gui/IconePrograma.h"
#include "gui/TfrmMain.h"

#include <QCommandLineParser>

int main(int argc, char** argv) {
    Aplicacao app(argc, argv);
    app.setApplicationName(QStringLiteral("Ofertix"));
    app.setApplicationVersion(kVersaoExecutavel);
    app.setWindowIcon(IconePrograma());

    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(kTituloPrograma);
    opcoes.addHelpOption();
    opcoes.addVersionOption();
    const QCommandLineOption pastaDados(QStringLiteral("data-dir"), QStringLiteral("Pasta dos dados."),
                                        QStringLiteral("PASTA"));
    opcoes.addOption(pastaDados);
    opcoes.process(app);
    const QString pasta = PastaDados(opcoes.value(pastaDados));

    // Start-up order: the main window shows maximized and checks for a new version at once,
    // then the database opens, then the event loop runs.
    TfrmMain frmMain(ConfiguracaoAtualizacao::le(ArquivoConfiguracao(pasta)));
    frmMain.showMaximized();
    return app.exec();
}
