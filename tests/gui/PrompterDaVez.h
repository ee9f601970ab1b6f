#pragma once

#include "core/Prompter.h"

// The prompter a screen under test is built with: every box goes to the prompter in place at that
// moment, so that a test can put the program's own question boxes in for one step and take them
// out again.
class PrompterDaVez : public Prompter {
public:
    explicit PrompterDaVez(Prompter& inicial) : atual_(&inicial) {}
    void poe(Prompter& prompter) { atual_ = &prompter; }

    void info(const QString& texto) override { atual_->info(texto); }
    void warning(const QString& texto) override { atual_->warning(texto); }
    void error(const QString& texto) override { atual_->error(texto); }
    bool askYesNo(Pergunta pergunta, const QString& texto) override {
        return atual_->askYesNo(pergunta, texto);
    }
    Resposta askYesNoCancel(Pergunta pergunta, const QString& texto) override {
        return atual_->askYesNoCancel(pergunta, texto);
    }
    bool askOkCancel(Pergunta pergunta, const QString& texto) override {
        return atual_->askOkCancel(pergunta, texto);
    }
    QString chooseOpenFile(const QString& titulo, const QString& filtro) override {
        return atual_->chooseOpenFile(titulo, filtro);
    }
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override {
        return atual_->chooseSaveFile(titulo, filtro, sugerido);
    }

private:
    Prompter* atual_;
};
