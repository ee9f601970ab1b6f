#include "app/cli/Cli.h"

#include "app/cli/Comando.h"
#include "app/cli/ComandoCifra.h"
#include "app/cli/ComandoFornecedor.h"
#include "app/cli/ComandoImprimir.h"
#include "app/cli/ComandoImportar.h"
#include "app/cli/ComandoMarca.h"
#include "app/cli/ComandoRestaurar.h"
#include "app/cli/ComandoVerificar.h"
#include "app/cli/ComandoXml.h"
#include "core/Erro.h"
#include "core/Versao.h"

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<Comando>> todosComandos() {
    std::vector<std::unique_ptr<Comando>> comandos;
    comandos.push_back(std::make_unique<ComandoCifra>());
    comandos.push_back(std::make_unique<ComandoFornecedor>());
    comandos.push_back(std::make_unique<ComandoImportar>());
    comandos.push_back(std::make_unique<ComandoImprimir>());
    comandos.push_back(std::make_unique<ComandoMarca>());
    comandos.push_back(std::make_unique<ComandoRestaurar>());
    comandos.push_back(std::make_unique<ComandoVerificar>());
    comandos.push_back(std::make_unique<ComandoXml>());
    return comandos;
}

void mostraUso(QTextStream& err, const std::vector<std::unique_ptr<Comando>>& comandos) {
    err << "Uso: ofertix-cli [--data-dir PASTA] COMANDO [ARGUMENTOS]\n"
        << "     ofertix-cli --version\n\nComandos:\n";
    for (const auto& c : comandos)
        err << "  " << c->uso() << "\n";
}

} // namespace

int executaCli(const QStringList& argsIn, QTextStream& out, QTextStream& err) {
    QStringList args = argsIn;
    QString dataDir;
    while (!args.isEmpty() && args.front().startsWith("--")) {
        const QString opt = args.takeFirst();
        if (opt == "--version") {
            out << kVersaoExecutavel << "\n";
            return kSucesso;
        }
        if (opt == "--data-dir" && !args.isEmpty()) {
            dataDir = args.takeFirst();
            continue;
        }
        err << "Opção desconhecida: " << opt << "\n";
        return kUsoInvalido;
    }
    const auto comandos = todosComandos();
    if (args.isEmpty()) {
        mostraUso(err, comandos);
        return kUsoInvalido;
    }
    const QString nome = args.takeFirst();
    for (const auto& c : comandos) {
        if (c->nome() != nome)
            continue;
        ContextoCli ctx{args, dataDir, out, err};
        try {
            return c->executa(ctx);
        } catch (const UsoInvalido& e) {
            err << e.mensagem() << "\nUso: ofertix-cli [--data-dir PASTA] " << c->uso() << "\n";
            return kUsoInvalido;
        } catch (const OperacaoAbortada&) {
            return kFalha;
        } catch (const Erro& e) {
            err << e.mensagem() << "\n";
            return kFalha;
        } catch (const std::exception& e) {
            err << QString::fromUtf8(e.what()) << "\n";
            return kFalha;
        }
    }
    err << "Comando desconhecido: " << nome << "\n";
    mostraUso(err, comandos);
    return kUsoInvalido;
}
