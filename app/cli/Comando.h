#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <stdexcept>

class OpcoesComando;

// What every command receives: its parsed arguments and options, the global options, and the
// output streams (swappable so tests run commands in-process).
struct ContextoCli {
    const OpcoesComando& opcoes;
    QString dataDir; // --data-dir, empty when not given
    QTextStream& out;
    QTextStream& err;
};

// Bad usage of a command: the message is shown after the command's usage, exit code 2.
class UsoInvalido : public std::runtime_error {
public:
    explicit UsoInvalido(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

// Options that name more than one proposal or item: the message lists the candidates, each with
// the options that name it alone; exit code 2, without the usage, which would only bury the list.
class IndicacaoAmbigua : public UsoInvalido {
public:
    using UsoInvalido::UsoInvalido;
};

// Exit codes of ofertix-cli.
enum CodigoSaida { kSucesso = 0, kFalha = 1, kUsoInvalido = 2 };

// One subcommand of ofertix-cli. Adding a command: derive from this class, declare its
// arguments and options in `declara` (their help lines come from there), and list the class in
// todosComandos() (Cli.cpp). Usage errors are thrown as UsoInvalido; refusals as Erro. A command
// that works on the database derives from ComandoBanco instead, which opens it and hands it over.
class Comando {
public:
    virtual ~Comando() = default;
    virtual QString nome() const = 0;
    // One line for the list of commands in the general help.
    virtual QString descricao() const = 0;
    // The forms of the command, each as typed after "ofertix-cli " ("xml ARQUIVO").
    virtual QStringList sintaxe() const = 0;
    // A paragraph the command's help shows after its options; empty for none.
    virtual QString observacao() const { return {}; }
    // Declares the actions, arguments and options; called once, before executa.
    virtual void declara(OpcoesComando& opcoes) = 0;
    // Runs with the options parsed; returns the exit code.
    virtual int executa(ContextoCli& ctx) = 0;
};
