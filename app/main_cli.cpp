#include "app/cli/Cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Printing lays text out with fonts, which takes a GUI application; the offscreen platform lets
// it run without a display.
bool imprime(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "imprimir") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> programa;
    if (imprime(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        programa = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        programa = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *programa;
    // Users, files and the tendering entities are Brazilian, whatever the system says.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    args.removeFirst();
    return executaCli(args, out, err);
}
