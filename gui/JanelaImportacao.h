#pragma once

#include "gui/TKivFormulario.h"

class ProgressoImportacao;
class Prompter;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class CaixaCaminho;
class QProgressBar;
class QPushButton;
class QToolButton;

// What the process import and the proposal restore windows share: the file to read with its
// browse button, the step label, the progress bar and the button that starts the import. Its
// boxes and errors go to `prompter`.
class JanelaImportacao : public TKivFormulario {
    Q_OBJECT
signals:
    // The file was imported: the proposals in the database changed.
    void importado();

protected:
    JanelaImportacao(Prompter& prompter, const QString& titulo, int contextoAjuda,
                     const QString& rotuloArquivo, const QString& legendaBotao, QWidget* parent);

    Prompter& prompter() const { return prompter_; }
    // The file to import, as typed or chosen.
    QString arquivo() const;
    // The step label, whose look a screen's own labels beside it take.
    QLabel* lblAcao() const { return lblAcao_; }
    // The rows of the window, for the controls of each screen.
    QFormLayout* formulario() const { return formulario_; }
    // The line of the step label.
    QHBoxLayout* linhaAcao() const { return linhaAcao_; }
    // Tab order from the file box to the button, with `controles` (the screen's own) between the
    // browse button and the button.
    void ordemTabulacao(const QList<QWidget*>& controles);
    // Runs the import of the file in edtArquivoXml, its steps shown on `progresso`.
    virtual void importa(ProgressoImportacao& progresso) = 0;

private:
    void btnProcurarXmlClick();
    void btnImportarXMLClick();

    Prompter& prompter_;
    CaixaCaminho* edtArquivoXml_;
    QToolButton* btnProcurarXml_;
    QLabel* lblAcao_;
    QProgressBar* pbImportacaoXML_;
    QPushButton* btnImportarXML_;
    QFormLayout* formulario_;
    QHBoxLayout* linhaAcao_;
};
