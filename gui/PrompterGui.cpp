#include "gui/PrompterGui.h"

#include "core/Versao.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>

QMessageBox::StandardButton PrompterGui::mostra(QMessageBox::Icon icone, const QString& texto,
                                                const Botoes& botoes) {
    QMessageBox caixa(icone, kTituloPrograma, texto, QMessageBox::NoButton, QApplication::activeWindow());
    caixa.setTextFormat(Qt::PlainText);
    for (const auto& [botao, legenda] : botoes)
        caixa.addButton(botao)->setText(legenda);
    caixa.setDefaultButton(botoes.front().first);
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
