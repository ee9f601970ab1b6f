#pragma once

#include "gui/PrompterGui.h"

#include <QList>
#include <QMessageBox>
#include <QTimer>

// The program's own question boxes (PrompterGui) for the questions; messages and file choosers go
// to `roteiro`, a scripted prompter, as in the other tests.
class PerguntasReais : public Prompter {
public:
    explicit PerguntasReais(Prompter& roteiro) : roteiro_(roteiro) {}

    void info(const QString& texto) override { roteiro_.info(texto); }
    void warning(const QString& texto) override { roteiro_.warning(texto); }
    void error(const QString& texto) override { roteiro_.error(texto); }
    bool askYesNo(Pergunta pergunta, const QString& texto) override {
        return caixas_.askYesNo(pergunta, texto);
    }
    Resposta askYesNoCancel(Pergunta pergunta, const QString& texto) override {
        return caixas_.askYesNoCancel(pergunta, texto);
    }
    bool askOkCancel(Pergunta pergunta, const QString& texto) override {
        return caixas_.askOkCancel(pergunta, texto);
    }
    QString chooseOpenFile(const QString& titulo, const QString& filtro) override {
        return roteiro_.chooseOpenFile(titulo, filtro);
    }
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override {
        return roteiro_.chooseSaveFile(titulo, filtro, sugerido);
    }

private:
    Prompter& roteiro_;
    PrompterGui caixas_;
};

// The boxes of the prompter in place, which a test changes midway (to the program's own boxes and
// back) while the screen under test keeps the prompter it was given: this one.
class PrompterTrocavel : public Prompter {
public:
    explicit PrompterTrocavel(Prompter& atual) : atual_(&atual) {}
    void troca(Prompter& outro) { atual_ = &outro; }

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

// A box as the user saw it.
struct CaixaVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icone;
    QString padrao; // the default button's caption, "&" included
    QString foco;   // the caption of the button that has the focus
};

// Answers each box the program shows next with one key, in order, pressed on the control that has
// the focus, as the user does; keeps what every box showed.
class TeclasNasCaixas {
public:
    explicit TeclasNasCaixas(QList<Qt::Key> teclas);
    // Every key was pressed.
    bool todasUsadas() const { return teclas_.isEmpty(); }

    QList<CaixaVista> vistas;

private:
    void procura();

    QList<Qt::Key> teclas_;
    QTimer vigia_;
};
