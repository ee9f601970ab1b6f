#pragma once

#include "core/Prompter.h"

#include <QMessageBox>

// The program's boxes and file choosers: captioned with the program's title, Portuguese buttons,
// shown over the active window.
class PrompterGui : public Prompter {
public:
    void info(const QString& texto) override;
    void warning(const QString& texto) override;
    void error(const QString& texto) override;
    bool askYesNo(Pergunta pergunta, const QString& texto) override;
    bool askOkCancel(Pergunta pergunta, const QString& texto) override;
    QString chooseOpenFile(const QString& titulo, const QString& filtro) override;
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override;

private:
    using Botoes = QList<std::pair<QMessageBox::StandardButton, QString>>;
    // Shows the box and tells the button chosen.
    static QMessageBox::StandardButton mostra(QMessageBox::Icon icone, const QString& texto,
                                              const Botoes& botoes);
};
