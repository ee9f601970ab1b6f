#include "app/cli/PrompterCli.h"

#include "core/Erro.h"

void PrompterCli::info(const QString& texto) {
    out_ << texto << "\n";
    out_.flush();
}

void PrompterCli::warning(const QString& texto) {
    err_ << "Aviso: " << texto << "\n";
    err_.flush();
}

void PrompterCli::error(const QString& texto) {
    err_ << "Erro: " << texto << "\n";
    err_.flush();
}

bool PrompterCli::responde(Pergunta pergunta, const QString& texto) {
    const std::optional<bool> resposta = respostas_.resposta(pergunta);
    if (!resposta)
        GeraErro(QStringLiteral("A pergunta \"%1\" precisa de resposta: repita o comando com %2")
                     .arg(texto, respostas_.flags(pergunta)));
    out_ << texto << " " << (*resposta ? "Sim" : "Não") << "\n";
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
