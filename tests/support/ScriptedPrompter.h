#pragma once

#include "core/Prompter.h"

#include <QStringList>
#include <deque>
#include <vector>

// A Prompter for tests: records every box in order and answers questions from a script.
// A question the script did not foresee fails the running test.
class ScriptedPrompter : public Prompter {
public:
    enum class Kind { Info, Warning, Error, YesNo, DeleteYesNo, YesNoCancel, OkCancel, OpenFile, SaveFile };
    struct Box {
        Kind kind;
        QString text;
    };

    // Queue the answers of the next questions, in order (true = Yes / OK).
    void answer(std::initializer_list<bool> answers);
    void answerFile(const QString& path);
    // Queue the answers of the next Yes/No/Cancel questions.
    void answerYesNoCancel(std::initializer_list<Resposta> answers);

    const std::vector<Box>& boxes() const { return boxes_; }
    // The texts of every box shown, in order.
    QStringList texts() const;
    bool allAnswersUsed() const { return answers_.empty() && files_.empty() && respostas_.empty(); }

    void info(const QString& texto) override;
    void warning(const QString& texto) override;
    void error(const QString& texto) override;
    bool askYesNo(const QString& texto) override;
    bool askDeleteYesNo(const QString& texto) override;
    Resposta askYesNoCancel(const QString& texto) override;
    bool askOkCancel(const QString& texto) override;
    QString chooseOpenFile(const QString& titulo, const QString& filtro) override;
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override;

private:
    bool nextAnswer(Kind kind, const QString& texto);
    QString nextFile(Kind kind, const QString& titulo);

    std::vector<Box> boxes_;
    std::deque<bool> answers_;
    std::deque<QString> files_;
    std::deque<Resposta> respostas_;
};
