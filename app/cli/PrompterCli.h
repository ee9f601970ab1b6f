#pragma once

#include "app/cli/RespostasCli.h"
#include "core/Prompter.h"

#include <QTextStream>

// The command line's boxes: information goes to the output; errors to the error stream as
// "Erro: ...", warnings as "Aviso: ...". Questions are answered by the flags the command
// declared for them (RespostasCli); a question without an answer refuses the command naming
// its flags. File choosers are not available: commands take their files as arguments.
class PrompterCli : public Prompter {
public:
    PrompterCli(QTextStream& out, QTextStream& err, RespostasCli respostas = {})
        : out_(out), err_(err), respostas_(std::move(respostas)) {}

    void info(const QString& texto) override;
    void warning(const QString& texto) override;
    void error(const QString& texto) override;
    bool askYesNo(Pergunta pergunta, const QString& texto) override;
    bool askOkCancel(Pergunta pergunta, const QString& texto) override;
    QString chooseOpenFile(const QString& titulo, const QString& filtro) override;
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override;

private:
    bool responde(Pergunta pergunta, const QString& texto);

    QTextStream& out_;
    QTextStream& err_;
    RespostasCli respostas_;
};
