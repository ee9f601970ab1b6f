/*
 * Records each box a prompter call shows and answers from three separate first-in-first-out
 * queues: yes/no and OK/Cancel questions share answers_, file choosers use files_, and
 * Yes/No/Cancel questions use respostas_. Each call appends its box before taking an answer, so
 * boxes() also holds the unforeseen questions. An empty queue fails the test and gives a refusing
 * default.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

void ScriptedPrompter::answer(std::initializer_list<bool> answers) {
    // With no expected question these answers match whatever is asked.
    for (bool a : answers)
        answers_.push_back({std::nullopt, a});
}

void ScriptedPrompter::answer(Pergunta pergunta, bool answer) {
    answers_.push_back({pergunta, answer});
}

void ScriptedPrompter::answerFile(const QString& path) {
    files_.push_back(path);
}

QStringList ScriptedPrompter::texts() const {
    QStringList out;
    for (const Box& box : boxes_)
        out << box.text;
    return out;
}

void ScriptedPrompter::info(const QString& texto) {
    boxes_.push_back({Kind::Info, texto});
}
void ScriptedPrompter::warning(const QString& texto) {
    boxes_.push_back({Kind::Warning, texto});
}
void ScriptedPrompter::error(const QString& texto) {
    boxes_.push_back({Kind::Error, texto});
}

bool ScriptedPrompter::askYesNo(Pergunta pergunta, const QString& texto) {
    return nextAnswer(Kind::YesNo, pergunta, texto);
}

void ScriptedPrompter::answerYesNoCancel(std::initializer_list<Resposta> answers) {
    respostas_.insert(respostas_.end(), answers.begin(), answers.end());
}

Prompter::Resposta ScriptedPrompter::askYesNoCancel(Pergunta pergunta, const QString& texto) {
    boxes_.push_back({Kind::YesNoCancel, texto, pergunta});
    // Unforeseen question: the test fails and the answer is Cancelar.
    if (respostas_.empty()) {
        ADD_FAILURE() << "unexpected question: " << texto.toStdString();
        return Resposta::Cancelar;
    }
    const Resposta r = respostas_.front();
    respostas_.pop_front();
    return r;
}

bool ScriptedPrompter::askOkCancel(Pergunta pergunta, const QString& texto) {
    return nextAnswer(Kind::OkCancel, pergunta, texto);
}

QString ScriptedPrompter::chooseOpenFile(const QString& titulo, const QString&) {
    return nextFile(Kind::OpenFile, titulo);
}

QString ScriptedPrompter::chooseSaveFile(const QString& titulo, const QString&, const QString&) {
    return nextFile(Kind::SaveFile, titulo);
}

// askYesNo and askOkCancel both come here, so one queue spans both kinds: after answer({true,
// false}), an askOkCancel gets true and a following askYesNo gets false.
bool ScriptedPrompter::nextAnswer(Kind kind, Pergunta pergunta, const QString& texto) {
    boxes_.push_back({kind, texto, pergunta});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << texto.toStdString();
        return false;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    // A mismatch is reported, but the answer is still consumed and returned.
    if (a.expected && *a.expected != pergunta)
        ADD_FAILURE() << "question " << int(pergunta) << " asked where " << int(*a.expected)
                      << " was expected: " << texto.toStdString();
    return a.value;
}

QString ScriptedPrompter::nextFile(Kind kind, const QString& titulo) {
    // File choosers record their title and no question.
    boxes_.push_back({kind, titulo});
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file chooser: " << titulo.toStdString();
        // An empty path stands for no file chosen.
        return {};
    }
    QString f = files_.front();
    files_.pop_front();
    return f;
}
