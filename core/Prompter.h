#pragma once

#include "core/Pergunta.h"

#include <QString>
#include <QStringList>

// Every box and file chooser the program logic needs. The desktop program answers with real
// dialogs, the command line with its --sim/--nao flags, the tests with a scripted list.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void info(const QString& texto) = 0;
    virtual void warning(const QString& texto) = 0;
    virtual void error(const QString& texto) = 0;
    // An error that comes with many lines to read through and copy (the rows a sheet refused);
    // by default one error box with the lines under the text.
    virtual void errorList(const QString& texto, const QStringList& linhas) {
        error(texto + QStringLiteral("\n\n") + linhas.join(u'\n'));
    }
    // The questions are put in the form their declaration gives (FormaDaPergunta): caption, icon
    // and the answer Enter gives, so that the program logic only names the question.
    // Yes/No confirmation of the question `pergunta`, worded `texto`; true for Yes.
    virtual bool askYesNo(Pergunta pergunta, const QString& texto) = 0;
    // Yes/No/Cancel, for leaving an edit not yet saved.
    enum class Resposta { Sim, Nao, Cancelar };
    virtual Resposta askYesNoCancel(Pergunta pergunta, const QString& texto) {
        return askYesNo(pergunta, texto) ? Resposta::Sim : Resposta::Nao;
    }
    // OK/Cancel confirmation of the question `pergunta`, worded `texto`; true for OK.
    virtual bool askOkCancel(Pergunta pergunta, const QString& texto) = 0;
    // Empty text when the user cancels.
    virtual QString chooseOpenFile(const QString& titulo, const QString& filtro) = 0;
    virtual QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) = 0;
};
