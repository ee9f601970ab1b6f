#include "app/cli/PrompterCli.h"

#include "core/Erro.h"

#include <QRegularExpression>

namespace {

// Some boxes break their lines with a bare CR, which on a terminal would write the next line
// over the first: it becomes a line feed (CR LF stays as it is).
QString LinhasDoTerminal(QString texto) {
    static const QRegularExpression kCrIsolado(QStringLiteral("\r(?!\n)"));
    return texto.replace(kCrIsolado, QStringLiteral("\n"));
}

} // namespace

void PrompterCli::info(const QString& texto) {
    out_ << LinhasDoTerminal(texto) << "\n";
    out_.flush();
}

void PrompterCli::warning(const QString& texto) {
    err_ << "Aviso: " << LinhasDoTerminal(texto) << "\n";
    err_.flush();
}

void PrompterCli::error(const QString& texto) {
    err_ << "Erro: " << LinhasDoTerminal(texto) << "\n";
    err_.flush();
}

bool PrompterCli::responde(Pergunta pergunta, const QString& texto) {
    const std::optional<bool> resposta = respostas_.resposta(pergunta);
    if (!resposta)
        GeraErro(QStringLiteral("A pergunta \"%1\" precisa de resposta: repita o comando com %2")
                     .arg(LinhasDoTerminal(texto), respostas_.flags(pergunta)));
    out_ << LinhasDoTerminal(texto) << " " << (*resposta ? "Sim" : "Não") << "\n";
    out_.flush();
    return *resposta;
}

bool PrompterCli::askYesNo(Pergunta pergunta, const QString& texto) {
    return responde(pergunta, texto);
}

bool PrompterCli::askOkCancel(Pergunta pergunta, const QString& texto) {
    return responde(pergunta, texto);
}

QString PrompterCli::chooseOpenFile(const QString& titulo, const QString&) {
    GeraErro(QStringLiteral("%1: informe o arquivo na linha de comando").arg(titulo));
}

QString PrompterCli::chooseSaveFile(const QString& titulo, const QString&, const QString&) {
    GeraErro(QStringLiteral("%1: informe o arquivo na linha de comando").arg(titulo));
}
