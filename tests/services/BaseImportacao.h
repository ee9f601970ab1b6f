#pragma once

#include "support/ScriptedPrompter.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

class ProgressoImportacao;

// Messages readable in failures.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

// A fresh data folder with two registered suppliers, a scripted prompter and a record of the
// steps an import shows.
class BaseImportacao : public ::testing::Test {
protected:
    static inline const QString kDocA = QStringLiteral("12345678000195");
    static inline const QString kNomeA = QStringLiteral("FORNECEDOR A");
    static inline const QString kDocB = QStringLiteral("98765432000198");
    static inline const QString kNomeB = QStringLiteral("FORNECEDOR B");

    void SetUp() override;
    void TearDown() override;

    static QString processo(const QString& nome);
    QString caminho(const QString& nome) const { return pasta_.filePath(nome); }
    QString arquivoBanco() const;

    // Runs the import or the restore; returns the message it ends with: empty on success,
    // "Operação abortada" on a silent stop, the error's text otherwise.
    QString importa(const QString& arquivo, const QString& fornecedor);
    QString restaura(const QString& arquivo);

    // Rows of a query, "a|b|c" each, NULL for no value.
    static QStringList linhas(const QString& sql);
    static void executa(const QString& sql);

    ScriptedPrompter prompter_;
    QStringList passos_; // each step label shown, in order
    int ultimaPosicao_ = 0;
    int ultimoMaximo_ = 0;
    // Called on every progress change; a test may throw from it to break the writing phase.
    std::function<void(const QString&)> aoMudar_;

private:
    QString roda(const std::function<void(ProgressoImportacao&)>& acao);
    QTemporaryDir pasta_;
};
