#pragma once

#include <QSqlDatabase>
#include <QString>

class FieldCipher;
class Prompter;
class ProgressoImportacao;

// Loads an exported proposal file back into the tables: its supplier (registered when unknown
// and the user agrees), header, lots, priced items, quantities and brands. The file is read and
// deciphered whole before anything is written, and the writing is one transaction.
class RestauraProposta {
public:
    static const QString kPerguntaFornecedor;

    // `cifra` holds the key the file was scrambled with.
    RestauraProposta(const QSqlDatabase& db, const FieldCipher& cifra, Prompter& prompter,
                     ProgressoImportacao& progresso);

    // Restores `arquivo`. Returns after the success message; throws Erro with the message to
    // show, or OperacaoAbortada when the user was already told why nothing was restored.
    void executa(const QString& arquivo);

private:
    QSqlDatabase db_;
    const FieldCipher& cifra_;
    Prompter& prompter_;
    ProgressoImportacao& progresso_;
};
