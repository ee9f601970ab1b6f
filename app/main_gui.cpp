#include "core/Versao.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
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
    Aplicacao::definePastaDados(pasta);

    // The program's one set of boxes and one database connection, handed down from here to every
    // screen. Start-up order: the main window shows maximized and checks for a new version at
    // once, then the database opens, then the event loop runs.
    Prompter& prompter = Aplicacao::prompter();
    TfrmMain frmMain(ConfiguracaoAtualizacao::le(ArquivoConfiguracao(pasta)), ConexaoOfertix(pasta),
                     prompter);
    frmMain.showMaximized();
    // A failure is shown and the program goes on with what was reached; a database of another
    // executable version ends it before the user can do anything.
    bool podeSeguir = true;
    ExecutaProtegido(prompter, [&] { podeSeguir = DataModuleCreate(pasta, prompter); });
    if (!podeSeguir)
        return 1;
    if (ConexaoOfertix(pasta).isOpen())
        frmMain.bancoAberto();
    return app.exec();
}
