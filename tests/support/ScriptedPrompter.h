#pragma once

#include "core/Prompter.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// A Prompter for tests: records every box in order and answers questions from a script.
// A question the script did not foresee fails the running test, and so does a question other
// than the one an answer was queued for.
class ScriptedPrompter : public Prompter {
public:
    enum class Kind { Info, Warning, Error, YesNo, YesNoCancel, OkCancel, OpenFile, SaveFile };
    struct Box {
        Kind kind;
        QString text;
        std::optional<Pergunta> pergunta = std::nullopt; // set for questions
    };

    // Queue the answers of the next questions, in order (true = Yes / OK), whatever they ask.
    void answer(std::initializer_list<bool> answers);
    // Queue the answer of the next question, which must be `pergunta`.
    void answer(Pergunta pergunta, bool answer);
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
    bool askYesNo(Pergunta pergunta, const QString& texto) override;
    Resposta askYesNoCancel(Pergunta pergunta, const QString& texto) override;
    bool askOkCancel(Pergunta pergunta, const QString& texto) override;
    QString chooseOpenFile(const QString& titulo, const QString& filtro) override;
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override;

private:
    struct Answer {
        std::optional<Pergunta> expected;
        bool value;
    };
    bool nextAnswer(Kind kind, Pergunta pergunta, const QString& texto);
    QString nextFile(Kind kind, const QString& titulo);

    std::vector<Box> boxes_;
    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::deque<Resposta> respostas_;
};
