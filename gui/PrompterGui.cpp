/*
 * Qt implementation of Prompter. Every message and question goes through mostra, a modal
 * QMessageBox over the active window with the given buttons and captions. pergunta turns a
 * question kind's form into an icon, a title and a default button. The ask methods turn the
 * clicked button into their answer. The file choosers and the refused-lines list also open over
 * the active window.
 */
#include "gui/PrompterGui.h"

#include "core/Versao.h"
#include "gui/ListaRecusas.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

QMessageBox::StandardButton PrompterGui::mostra(QMessageBox::Icon icone, const QString& titulo,
                                                const QString& texto, const Botoes& botoes,
                                                bool padraoUltimo) {
    // Held in a QPointer because the window may be destroyed while the modal box is open.
    const QPointer<QWidget> sobre = QApplication::activeWindow();
    QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton, sobre);
    // Plain text, so the message is never read as markup.
    caixa.setTextFormat(Qt::PlainText);
    // Wide enough for the whole caption, which the window frame would otherwise cut.
    if (auto* grade = qobject_cast<QGridLayout*>(caixa.layout()))
        grade->addItem(new QSpacerItem(caixa.fontMetrics().horizontalAdvance(titulo) + 120, 0,
                                       QSizePolicy::Minimum, QSizePolicy::Fixed),
                       grade->rowCount(), 0, 1, grade->columnCount());
    // Buttons are added in the given order, each with its Portuguese caption.
    for (const auto& [botao, legenda] : botoes)
        caixa.addButton(botao)->setText(legenda);
    // botoes must not be empty. padraoUltimo makes the last button (No, Cancel) the default
    // instead of the first.
    caixa.setDefaultButton(padraoUltimo ? botoes.back().first : botoes.front().first);
    // Escape answers the question with its last button (No, Cancel).
    caixa.setEscapeButton(botoes.back().first);
    caixa.exec();
    // The window the box stood over takes the keyboard back, on the control that had the focus or
    // that the answer moves it to: not every window manager gives the activation back by itself,
    // and keys typed after the box would then go nowhere.
    if (sobre && sobre->isVisible())
        sobre->activateWindow();
    // Escape counts as the escape button, so the result is that button's standard value.
    return caixa.standardButton(caixa.clickedButton());
}

QMessageBox::StandardButton PrompterGui::pergunta(Pergunta qual, const QString& texto, const Botoes& botoes) {
    const FormaPergunta forma = FormaDaPergunta(qual);
    // Only the Informacao form gets the information icon; every other form gets the question icon.
    // An empty title falls back to the program title.
    return mostra(forma.icone == FormaPergunta::Icone::Informacao ? QMessageBox::Information
                                                                  : QMessageBox::Question,
                  forma.titulo.isEmpty() ? kTituloPrograma : forma.titulo, texto, botoes, forma.padraoSeguro);
}

void PrompterGui::avisa(QMessageBox::Icon icone, const QString& texto) {
    // One OK button, so it is both the default and the escape button.
    mostra(icone, kTituloPrograma, texto, {{QMessageBox::Ok, QStringLiteral("OK")}});
}

void PrompterGui::info(const QString& texto) {
    avisa(QMessageBox::Information, texto);
}

void PrompterGui::warning(const QString& texto) {
    avisa(QMessageBox::Warning, texto);
}

void PrompterGui::error(const QString& texto) {
    avisa(QMessageBox::Critical, texto);
}

bool PrompterGui::askYesNo(Pergunta qual, const QString& texto) {
    return pergunta(qual, texto,
                    {{QMessageBox::Yes, QStringLiteral("&Sim")},
                     {QMessageBox::No, QStringLiteral("&Não")}}) == QMessageBox::Yes;
}

Prompter::Resposta PrompterGui::askYesNoCancel(Pergunta qual, const QString& texto) {
    switch (pergunta(qual, texto,
                     {{QMessageBox::Yes, QStringLiteral("&Sim")},
                      {QMessageBox::No, QStringLiteral("&Não")},
                      {QMessageBox::Cancel, QStringLiteral("Cancelar")}})) {
    case QMessageBox::Yes:
        return Resposta::Sim;
    case QMessageBox::No:
        return Resposta::Nao;
    // Covers Cancel and also Escape, which maps to Cancel as the last button.
    default:
        return Resposta::Cancelar;
    }
}

bool PrompterGui::askOkCancel(Pergunta qual, const QString& texto) {
    return pergunta(qual, texto,
                    {{QMessageBox::Ok, QStringLiteral("OK")},
                     {QMessageBox::Cancel, QStringLiteral("Cancelar")}}) == QMessageBox::Ok;
}

QString PrompterGui::chooseOpenFile(const QString& titulo, const QString& filtro) {
    // Returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, QString(), filtro);
}

QString PrompterGui::chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) {
    // sugerido is the starting file name shown in the dialog.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, sugerido, filtro);
}

void PrompterGui::errorList(const QString& texto, const QStringList& linhas) {
    // Modal: returns only when the user closes the list.
    ListaRecusas lista(texto, linhas, QApplication::activeWindow());
    lista.exec();
}
