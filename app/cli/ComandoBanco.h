#pragma once

#include "app/cli/Comando.h"
#include "app/cli/RespostasCli.h"

#include <QSqlDatabase>

class Prompter;

// A command that works on the database of the data folder. Its arguments and options are read
// and checked first (prepara), so that bad usage is told without touching the data folder. Then
// the database is opened, the way the desktop program starts it (upgrade and version check
// included, their boxes on the command's prompter), and handed with that prompter to
// executaNoBanco. A database that belongs to another executable version ends the command
// (OperacaoAbortada) after its message.
//
// The prompter answers questions with respostas_: a command that may ask declares its flags
// there in declara and reads them in prepara (RespostasCli.h); without them every question
// refuses the command.
class ComandoBanco : public Comando {
public:
    int executa(ContextoCli& ctx) final;

protected:
    // Reads and checks the arguments and options, keeping what executaNoBanco needs. Bad usage
    // is thrown as UsoInvalido, a refusal as Erro.
    virtual void prepara(const ContextoCli& ctx) = 0;
    // Runs on the opened database; returns the exit code.
    virtual int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) = 0;

    RespostasCli respostas_;
};
