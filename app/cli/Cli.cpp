/*
 * Dispatches an ofertix-cli command line in three steps: the general options are parsed first, the
 * first positional picks a command, and the remaining arguments go to that command's own
 * OpcoesComando. Each call builds a fresh list of commands and declares them as actions of the
 * general parser, so the general help can list them, then looks the chosen command up by name.
 * executaComando has the command declare its options, parses them, and then either prints the
 * command's help or runs it, mapping each kind of exception to an exit code. The word "ajuda" has
 * no Comando of its own; it is answered here by rerunning the named command with --help.
 */
#include "app/cli/Cli.h"

#include "app/cli/Comando.h"
#include "app/cli/ComandoCifra.h"
#include "app/cli/ComandoConferir.h"
#include "app/cli/ComandoCopiaBanco.h"
#include "app/cli/ComandoExportar.h"
#include "app/cli/ComandoFornecedor.h"
#include "app/cli/ComandoImportar.h"
#include "app/cli/ComandoImprimir.h"
#include "app/cli/ComandoListar.h"
#include "app/cli/ComandoMarca.h"
#include "app/cli/ComandoPreco.h"
#include "app/cli/ComandoPrecos.h"
#include "app/cli/ComandoProposta.h"
#include "app/cli/ComandoReadequacao.h"
#include "app/cli/ComandoRestaurar.h"
#include "app/cli/ComandoSugestoes.h"
#include "app/cli/ComandoVerificar.h"
#include "app/cli/ComandoXml.h"
#include "app/cli/OpcoesComando.h"
#include "core/Erro.h"
#include "core/Versao.h"

#include <memory>
#include <vector>

namespace {

using Comandos = std::vector<std::unique_ptr<Comando>>;

// Name of the help pseudo-command; no Comando object exists for it, so executaCli answers it
// directly.
const QString kAjuda = QStringLiteral("ajuda");

// Creates the command objects. They are declared as actions in this order, and the name lookup
// returns the first one whose name matches.
Comandos todosComandos() {
    Comandos comandos;
    comandos.push_back(std::make_unique<ComandoCopiaBanco>());
    comandos.push_back(std::make_unique<ComandoCifra>());
    comandos.push_back(std::make_unique<ComandoConferir>());
    comandos.push_back(std::make_unique<ComandoExportar>());
    comandos.push_back(std::make_unique<ComandoFornecedor>());
    comandos.push_back(std::make_unique<ComandoImportar>());
    comandos.push_back(std::make_unique<ComandoImprimir>());
    comandos.push_back(std::make_unique<ComandoListar>());
    comandos.push_back(std::make_unique<ComandoMarca>());
    comandos.push_back(std::make_unique<ComandoPreco>());
    comandos.push_back(std::make_unique<ComandoPrecos>());
    comandos.push_back(std::make_unique<ComandoProposta>());
    comandos.push_back(std::make_unique<ComandoReadequacao>());
    comandos.push_back(std::make_unique<ComandoRestaurar>());
    comandos.push_back(std::make_unique<ComandoSugestoes>());
    comandos.push_back(std::make_unique<ComandoVerificar>());
    comandos.push_back(std::make_unique<ComandoXml>());
    return comandos;
}

void declaraGerais(OpcoesComando& o, const Comandos& comandos) {
    // executaCli hands everything after the command name, taken from posicionais(), to the
    // command, so the command's own options must arrive there unparsed.
    o.paraNoPrimeiroArgumento();
    o.opcao(QStringLiteral("data-dir"),
            QStringLiteral("pasta dos dados (banco ofertix.db e ofertix.ini); também OFERTIX_DATA_DIR"),
            QStringLiteral("PASTA"));
    o.opcao(QStringLiteral("version"), QStringLiteral("mostra a versão do programa"));
    for (const auto& c : comandos)
        o.acao(c->nome(), c->descricao());
    o.acao(kAjuda, QStringLiteral("mostra esta ajuda, ou a de um comando (ajuda COMANDO)"));
}

QString ajudaGeral(const OpcoesComando& gerais) {
    return gerais.ajuda(
        {QStringLiteral("[--data-dir PASTA] COMANDO [ARGUMENTOS] [OPÇÕES]"), QStringLiteral("COMANDO --help"),
         QStringLiteral("--version")},
        QStringLiteral("Ofertix - Digitação de Propostas, na linha de comando: os cadastros de "
                       "fornecedores e marcas,\na importação de processos e a restauração de "
                       "propostas, sem janela."),
        QStringLiteral("Códigos de saída: 0 sucesso, 1 recusa ou erro, 2 uso inválido.\n"
                       "As respostas às perguntas do programa são dadas por opções "
                       "(--sim/--nao);\nsem elas o comando recusa e diz qual falta."),
        QStringLiteral("Comandos:"));
}

QString ajudaComando(const Comando& c, const OpcoesComando& opcoes) {
    // Appends a period and capitalises the first letter, so "confere uma proposta ..." becomes
    // "Confere uma proposta ....". Because the period is added first, descricao[0] exists even
    // when the description is empty.
    QString descricao = c.descricao() + QLatin1Char('.');
    descricao[0] = descricao[0].toUpper();
    QString rodape = c.observacao();
    // A blank line separates the command's own paragraph from the general-options line; a command
    // without an observacao gets only that line.
    if (!rodape.isEmpty())
        rodape += QStringLiteral("\n\n");
    rodape += QStringLiteral("Opções gerais, antes do comando: --data-dir PASTA (veja ofertix-cli --help).");
    return opcoes.ajuda(c.sintaxe(), descricao, rodape);
}

// Prints the usage text and then the message, both on err, and returns exit code 2.
int usoInvalido(QTextStream& err, const QString& uso, const QString& mensagem) {
    err << uso << "\nErro: " << mensagem << "\n";
    return kUsoInvalido;
}

int executaComando(Comando& c, const QStringList& args, const QString& dataDir, QTextStream& out,
                   QTextStream& err) {
    // Each command gets its own parser under its name. declara runs outside the try, so only
    // parsing and running are mapped to exit codes.
    OpcoesComando opcoes(c.nome());
    c.declara(opcoes);
    try {
        opcoes.analisa(args);
        // Help is checked before executa, so "COMANDO --help" never reaches the command's work.
        if (opcoes.ajudaPedida()) {
            out << ajudaComando(c, opcoes);
            return kSucesso;
        }
        ContextoCli ctx{opcoes, dataDir, out, err};
        return c.executa(ctx);
    } catch (const IndicacaoAmbigua& e) {
        err << "Erro: " << e.mensagem() << "\n";
        return kUsoInvalido;
    } catch (const UsoInvalido& e) {
        return usoInvalido(err, ajudaComando(c, opcoes), e.mensagem());
    } catch (const OperacaoAbortada&) {
        // The user was told why already.
        return kFalha;
    } catch (const Erro& e) {
        err << "Erro: " << e.mensagem() << "\n";
        return kFalha;
    } catch (const std::exception& e) {
        // Catches any other exception, reading its what() as UTF-8, and returns exit code 1.
        err << "Erro: " << QString::fromUtf8(e.what()) << "\n";
        return kFalha;
    }
}

} // namespace

int executaCli(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Comandos comandos = todosComandos();
    // The general parser has an empty command name.
    OpcoesComando gerais{QString()};
    declaraGerais(gerais, comandos);
    try {
        gerais.analisa(args);
    } catch (const UsoInvalido& e) {
        // A malformed general option shows the general usage and returns exit code 2.
        return usoInvalido(err, ajudaGeral(gerais), e.mensagem());
    }
    // --help and --version are answered before a command is required, so both work with no command
    // given.
    if (gerais.ajudaPedida()) {
        out << ajudaGeral(gerais);
        return kSucesso;
    }
    if (gerais.tem(QStringLiteral("version"))) {
        out << kVersaoExecutavel << "\n";
        return kSucesso;
    }
    QStringList resto = gerais.posicionais();
    if (resto.isEmpty())
        return usoInvalido(err, ajudaGeral(gerais), QStringLiteral("Informe o comando."));
    const QString nome = resto.takeFirst();
    // Empty when --data-dir is absent; ContextoCli carries the value as it is.
    const QString dataDir = gerais.valor(QStringLiteral("data-dir")).value_or(QString());

    // Linear search by exact name; returns nullptr when no command matches.
    const auto procura = [&](const QString& n) -> Comando* {
        for (const auto& c : comandos)
            if (c->nome() == n)
                return c.get();
        return nullptr;
    };
    if (nome == kAjuda) {
        // "ajuda", "ajuda --help" and "ajuda -h" all print the general help.
        if (resto.isEmpty() || resto == QStringList{QStringLiteral("--help")} ||
            resto == QStringList{QStringLiteral("-h")}) {
            out << ajudaGeral(gerais);
            return kSucesso;
        }
        // Only one extra word may name a command: "ajuda xml" shows the help of xml, while "ajuda
        // xml foo" is reported as the unknown command "xml foo".
        Comando* c = resto.size() == 1 ? procura(resto.front()) : nullptr;
        if (!c)
            return usoInvalido(err, ajudaGeral(gerais),
                               QStringLiteral("Comando desconhecido: %1").arg(resto.join(QLatin1Char(' '))));
        // Runs the command's ordinary help path with a synthetic --help, so the output is the same
        // as for "xml --help".
        return executaComando(*c, {QStringLiteral("--help")}, dataDir, out, err);
    }
    Comando* c = procura(nome);
    if (!c)
        return usoInvalido(err, ajudaGeral(gerais), QStringLiteral("Comando desconhecido: %1").arg(nome));
    // resto no longer holds the command name, so the command parses only its own arguments.
    return executaComando(*c, resto, dataDir, out, err);
}
