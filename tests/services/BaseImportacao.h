#pragma once

#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

class ProgressoImportacao;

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
    QString caminho(const QString& nome) const { return banco_->caminho(nome); }
    QString arquivoBanco() const { return banco_->arquivo(); }
    // The database file's bytes, read with the connection closed.
    QByteArray bytesBanco() const { return banco_->bytes(); }

    // Runs the import or the restore; returns the message it ends with: empty on success,
    // "Operação abortada" on a silent stop, the error's text otherwise.
    QString importa(const QString& arquivo, const QString& fornecedor);
    QString restaura(const QString& arquivo);

    ScriptedPrompter prompter_;
    QStringList passos_; // each step label shown, in order
    int ultimaPosicao_ = 0;
    int ultimoMaximo_ = 0;
    // Called on every progress change; a test may throw from it to break the writing phase.
    std::function<void(const QString&)> aoMudar_;

private:
    QString roda(const std::function<void(ProgressoImportacao&)>& acao);
    std::optional<BancoTemporario> banco_;
};
