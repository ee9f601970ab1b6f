#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

void ScriptedPrompter::answer(std::initializer_list<bool> answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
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

bool ScriptedPrompter::askYesNo(const QString& texto) {
    return nextAnswer(Kind::YesNo, texto);
}
bool ScriptedPrompter::askDeleteYesNo(const QString& texto) {
    return nextAnswer(Kind::DeleteYesNo, texto);
}

void ScriptedPrompter::answerYesNoCancel(std::initializer_list<Resposta> answers) {
    respostas_.insert(respostas_.end(), answers.begin(), answers.end());
}

Prompter::Resposta ScriptedPrompter::askYesNoCancel(const QString& texto) {
    boxes_.push_back({Kind::YesNoCancel, texto});
    if (respostas_.empty()) {
        ADD_FAILURE() << "unexpected question: " << texto.toStdString();
        return Resposta::Cancelar;
    }
    const Resposta r = respostas_.front();
    respostas_.pop_front();
    return r;
}

bool ScriptedPrompter::askOkCancel(const QString& texto) {
    return nextAnswer(Kind::OkCancel, texto);
}

QString ScriptedPrompter::chooseOpenFile(const QString& titulo, const QString&) {
    return nextFile(Kind::OpenFile, titulo);
}

QString ScriptedPrompter::chooseSaveFile(const QString& titulo, const QString&, const QString&) {
    return nextFile(Kind::SaveFile, titulo);
}

bool ScriptedPrompter::nextAnswer(Kind kind, const QString& texto) {
    boxes_.push_back({kind, texto});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << texto.toStdString();
        return false;
    }
    bool a = answers_.front();
    answers_.pop_front();
    return a;
}

QString ScriptedPrompter::nextFile(Kind kind, const QString& titulo) {
    boxes_.push_back({kind, titulo});
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file chooser: " << titulo.toStdString();
        return {};
    }
    QString f = files_.front();
    files_.pop_front();
    return f;
}
