#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

class Prompter;
class ProgressoImportacao;

// Loads a process file into the tables as an empty proposal of one registered supplier,
// replacing that supplier's proposal for the process when the user agrees. The file is read
// whole before anything is written, and the writing is one transaction.
class ImportaProcesso {
public:
    static const QString kPerguntaMarcas;

    ImportaProcesso(const QSqlDatabase& db, Prompter& prompter, ProgressoImportacao& progresso);

    // Imports `arquivo` for the supplier named `fornecedor` (its exact NOME). Returns after the
    // success message; throws Erro with the message to show, or OperacaoAbortada when the user
    // was already told why nothing was imported.
    void executa(const QString& arquivo, const QString& fornecedor);
    // The same for the supplier registered under `documento` (CPF_CNPJ as stored).
    void executaParaDocumento(const QString& arquivo, const QString& documento);

private:
    // `documento` gives the supplier's document once the file has been found sound.
    void importa(const QString& arquivo, bool semFornecedor, const std::function<QString()>& documento);

    QSqlDatabase db_;
    Prompter& prompter_;
    ProgressoImportacao& progresso_;
};
