#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <stdexcept>

// What every command receives: its own arguments (after the command name), the global
// options, and the output streams (swappable so tests run commands in-process).
struct ContextoCli {
    QStringList args;
    QString dataDir; // --data-dir, empty when not given
    QTextStream& out;
    QTextStream& err;
};

// Bad usage of a command: the message is shown with the command's usage line, exit code 2.
class UsoInvalido : public std::runtime_error {
public:
    explicit UsoInvalido(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

// Exit codes of ofertix-cli.
enum CodigoSaida { kSucesso = 0, kFalha = 1, kUsoInvalido = 2 };

// One subcommand of ofertix-cli.
class Comando {
public:
    virtual ~Comando() = default;
    virtual QString nome() const = 0;
    // One line of usage, shown by the general help.
    virtual QString uso() const = 0;
    virtual int executa(ContextoCli& ctx) = 0;
};
