#include "gui/PrompterGui.h"

#include "core/Versao.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QPushButton>

QMessageBox::StandardButton PrompterGui::mostra(QMessageBox::Icon icone, const QString& texto,
                                                const Botoes& botoes, QMessageBox::StandardButton padrao) {
    QMessageBox caixa(icone, kTituloPrograma, texto, QMessageBox::NoButton, QApplication::activeWindow());
    caixa.setTextFormat(Qt::PlainText);
    // Wide enough for the whole caption, which the window frame would otherwise cut.
    if (auto* grade = qobject_cast<QGridLayout*>(caixa.layout()))
        grade->addItem(new QSpacerItem(caixa.fontMetrics().horizontalAdvance(kTituloPrograma) + 120, 0,
                                       QSizePolicy::Minimum, QSizePolicy::Fixed),
                       grade->rowCount(), 0, 1, grade->columnCount());
    for (const auto& [botao, legenda] : botoes)
        caixa.addButton(botao)->setText(legenda);
    caixa.setDefaultButton(padrao == QMessageBox::NoButton ? botoes.front().first : padrao);
    // Escape answers the question with its last button (No, Cancel).
    caixa.setEscapeButton(botoes.back().first);
    caixa.exec();
    return caixa.standardButton(caixa.clickedButton());
}

void PrompterGui::info(const QString& texto) {
    mostra(QMessageBox::Information, texto, {{QMessageBox::Ok, QStringLiteral("OK")}});
}

void PrompterGui::warning(const QString& texto) {
    mostra(QMessageBox::Warning, texto, {{QMessageBox::Ok, QStringLiteral("OK")}});
}

void PrompterGui::error(const QString& texto) {
    mostra(QMessageBox::Critical, texto, {{QMessageBox::Ok, QStringLiteral("OK")}});
}

bool PrompterGui::askYesNo(Pergunta, const QString& texto) {
    return mostra(QMessageBox::Question, texto,
                  {{QMessageBox::Yes, QStringLiteral("&Sim")}, {QMessageBox::No, QStringLiteral("&Não")}}) ==
           QMessageBox::Yes;
}

bool PrompterGui::askDeleteYesNo(Pergunta, const QString& texto) {
    return mostra(QMessageBox::Question, texto,
                  {{QMessageBox::Yes, QStringLiteral("&Sim")}, {QMessageBox::No, QStringLiteral("&Não")}},
                  QMessageBox::No) == QMessageBox::Yes;
}

Prompter::Resposta PrompterGui::askYesNoCancel(Pergunta, const QString& texto) {
    switch (mostra(QMessageBox::Question, texto,
                   {{QMessageBox::Yes, QStringLiteral("&Sim")},
                    {QMessageBox::No, QStringLiteral("&Não")},
                    {QMessageBox::Cancel, QStringLiteral("Cancelar")}})) {
    case QMessageBox::Yes:
        return Resposta::Sim;
    case QMessageBox::No:
        return Resposta::Nao;
    default:
        return Resposta::Cancelar;
    }
}

bool PrompterGui::askOkCancel(Pergunta, const QString& texto) {
    return mostra(QMessageBox::Question, texto,
                  {{QMessageBox::Ok, QStringLiteral("OK")},
                   {QMessageBox::Cancel, QStringLiteral("Cancelar")}}) == QMessageBox::Ok;
}

QString PrompterGui::chooseOpenFile(const QString& titulo, const QString& filtro) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, QString(), filtro);
}

QString PrompterGui::chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, sugerido, filtro);
}
