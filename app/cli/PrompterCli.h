#pragma once

#include "core/Prompter.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

// The command line's boxes: information goes to the output, warnings and errors to the error
// stream; questions are answered by the --sim / --nao flag of the command, and a question
// without an answer refuses the command naming the flags. File choosers are not available:
// commands take their files as arguments.
class PrompterCli : public Prompter {
public:
    PrompterCli(QTextStream& out, QTextStream& err, std::optional<bool> resposta = std::nullopt)
        : out_(out), err_(err), resposta_(resposta) {}

    // Takes --sim / --nao out of `args`; empty when neither was given. Both given is bad usage (Erro).
    static std::optional<bool> tiraResposta(QStringList& args);

    void info(const QString& texto) override;
    void warning(const QString& texto) override;
    void error(const QString& texto) override;
    bool askYesNo(const QString& texto) override;
    bool askOkCancel(const QString& texto) override;
    QString chooseOpenFile(const QString& titulo, const QString& filtro) override;
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override;

private:
    bool responde(const QString& texto);

    QTextStream& out_;
    QTextStream& err_;
    std::optional<bool> resposta_;
};
