#include "app/cli/PrompterCli.h"

#include "core/Erro.h"

std::optional<bool> PrompterCli::tiraResposta(QStringList& args) {
    const bool sim = args.removeAll("--sim") > 0;
    const bool nao = args.removeAll("--nao") > 0;
    if (sim && nao)
        GeraErro(QStringLiteral("Use --sim ou --nao, não os dois"));
    if (!sim && !nao)
        return std::nullopt;
    return sim;
}

void PrompterCli::info(const QString& texto) {
    out_ << texto << "\n";
    out_.flush();
}

void PrompterCli::warning(const QString& texto) {
    err_ << texto << "\n";
    err_.flush();
}

void PrompterCli::error(const QString& texto) {
    err_ << "Erro: " << texto << "\n";
    err_.flush();
}

bool PrompterCli::responde(const QString& texto) {
    if (!resposta_)
        GeraErro(QStringLiteral("A pergunta \"%1\" precisa de resposta: repita o comando com --sim ou --nao")
                     .arg(texto));
    out_ << texto << " " << (*resposta_ ? "Sim" : "Não") << "\n";
    out_.flush();
    return *resposta_;
}

bool PrompterCli::askYesNo(const QString& texto) {
    return responde(texto);
}

bool PrompterCli::askOkCancel(const QString& texto) {
    return responde(texto);
}

QString PrompterCli::chooseOpenFile(const QString& titulo, const QString&) {
    GeraErro(QStringLiteral("%1: informe o arquivo na linha de comando").arg(titulo));
}

QString PrompterCli::chooseSaveFile(const QString& titulo, const QString&, const QString&) {
    GeraErro(QStringLiteral("%1: informe o arquivo na linha de comando").arg(titulo));
}
