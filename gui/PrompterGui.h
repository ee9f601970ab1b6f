#pragma once

#include "core/Prompter.h"

#include <QMessageBox>

// The program's boxes and file choosers: Portuguese buttons, shown over the active window,
// captioned with the program's title unless the question declares its own caption.
class PrompterGui : public Prompter {
public:
    void info(const QString& texto) override;
    void warning(const QString& texto) override;
    void error(const QString& texto) override;
    // The lines in a list the user can read and copy (ListaRecusas).
    void errorList(const QString& texto, const QStringList& linhas) override;
    bool askYesNo(Pergunta pergunta, const QString& texto) override;
    Resposta askYesNoCancel(Pergunta pergunta, const QString& texto) override;
    bool askOkCancel(Pergunta pergunta, const QString& texto) override;
    QString chooseOpenFile(const QString& titulo, const QString& filtro) override;
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override;

private:
    using Botoes = QList<std::pair<QMessageBox::StandardButton, QString>>;
    // Shows the box and tells the button chosen. Escape chooses the last button (OK, No, Cancel);
    // Enter the first, or the last too when `padraoUltimo`.
    static QMessageBox::StandardButton mostra(QMessageBox::Icon icone, const QString& titulo,
                                              const QString& texto, const Botoes& botoes,
                                              bool padraoUltimo = false);
    // A box with only OK, captioned with the program's title.
    static void avisa(QMessageBox::Icon icone, const QString& texto);
    // The question `qual` in the form its declaration gives.
    static QMessageBox::StandardButton pergunta(Pergunta qual, const QString& texto, const Botoes& botoes);
};
