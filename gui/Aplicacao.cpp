#include "gui/Aplicacao.h"

#include "data/PastaDados.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

Prompter* prompterAtual = nullptr;
QString pastaDadosAtual;

} // namespace

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {
    // Users, files and the tendering entities are Brazilian, whatever the system says.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    carregaTraducoes();
}

Prompter& Aplicacao::prompter() {
    if (prompterAtual)
        return *prompterAtual;
    if (auto* aplicacao = qobject_cast<Aplicacao*>(QCoreApplication::instance()))
        return aplicacao->prompterGui_;
    // A plain QApplication still gets real boxes.
    static PrompterGui reserva;
    return reserva;
}

void Aplicacao::definePrompter(Prompter* prompter) {
    prompterAtual = prompter;
}

QString Aplicacao::pastaDados() {
    return pastaDadosAtual.isEmpty() ? PastaDados() : pastaDadosAtual;
}

void Aplicacao::definePastaDados(const QString& pasta) {
    pastaDadosAtual = pasta;
}

bool Aplicacao::executaProtegido(const std::function<void()>& acao) {
    return ExecutaProtegido(prompter(), acao);
}

bool Aplicacao::notify(QObject* receptor, QEvent* evento) {
    bool tratado = false;
    executaProtegido([&] { tratado = QApplication::notify(receptor, evento); });
    return tratado;
}

// Qt's own dialogs and standard buttons speak Portuguese, like the rest of the program.
void Aplicacao::carregaTraducoes() {
    auto* traducao = new QTranslator(this);
    if (traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traducao);
    else
        delete traducao;
}
