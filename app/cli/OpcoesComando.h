#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The arguments of one command, parsed by QCommandLineParser, with what the help shows about
// each: every option, action and argument is declared here with a one-line Portuguese
// description, so the help and the parser never disagree. Options are named without dashes
// ("documento" is --documento); a single dash works too (-documento), and "--" ends the options
// (for a value that begins with "-"). Parse errors are UsoInvalido with a Portuguese message.
// --help / -h is always declared.
class OpcoesComando {
public:
    // `comando` is the command's name, empty for the options before it.
    explicit OpcoesComando(QString comando);

    // An option; `valor` names its value in the help ("DOC"), empty for a flag.
    void opcao(const QString& nome, const QString& descricao, const QString& valor = {});
    void opcao(const QStringList& nomes, const QString& descricao, const QString& valor = {});
    // The first word after the command ("fornecedor adicionar"); listed under "Ações:".
    void acao(const QString& nome, const QString& descricao);
    // A word without dashes that the command takes ("ARQUIVO"); listed under "Argumentos:".
    void argumento(const QString& nome, const QString& descricao);
    // Everything after the first word without dashes is left to it, options included (the
    // global options stop at the command's name).
    void paraNoPrimeiroArgumento();

    // Parses the arguments (without the program and command names).
    void analisa(const QStringList& args);

    bool ajudaPedida() const;
    bool tem(const QString& nome) const;
    std::optional<QString> valor(const QString& nome) const;
    // The words without dashes, in order.
    QStringList posicionais() const;
    // Refuses (UsoInvalido) an option given that is not one of `aceitas`, naming `onde`
    // ("fornecedor listar"): for actions that take only some of the command's options.
    void aceitaSomente(const QStringList& aceitas, const QString& onde) const;

    const QCommandLineParser& parser() const { return parser_; }

    // The help: usage lines ("Uso: ofertix-cli " + each of `sintaxe`), the description, the
    // actions (under `tituloAcoes`), the arguments and the options, then `rodape`.
    QString ajuda(const QStringList& sintaxe, const QString& descricao, const QString& rodape,
                  const QString& tituloAcoes = QStringLiteral("Ações:")) const;

private:
    struct Opcao {
        QStringList nomes;
        QString valor;
        QString descricao;
    };
    struct Linha {
        QString nome;
        QString descricao;
    };

    const Opcao* procura(const QString& nome) const;
    [[noreturn]] void recusaAnalise(const QStringList& args) const;

    QString comando_;
    QCommandLineParser parser_;
    std::vector<Opcao> opcoes_;
    std::vector<Linha> acoes_;
    std::vector<Linha> argumentos_;
};

// "--nome" or "-h": an option's name as typed.
QString ComTracos(const QString& nome);
