#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

class Prompter;
class ProgressoImportacao;

// How a readjustment import ended; only Importada wrote anything.
enum class FimImportacaoReadequacao {
    Importada,    // lines and lot values written, the success box shown
    Interrompida, // the user was told why (a refused file, a missing proposal) or cancelled the replacement
};

struct ResultadoImportacaoReadequacao {
    FimImportacaoReadequacao fim = FimImportacaoReadequacao::Interrompida;
    // The proposal the request named, once it was found: it becomes the current one.
    std::optional<ChaveProposta> proposta;
};

// The import of a readjustment request, shared by the proposal screen and the command line:
// the file is read whole first; the proposal it names is looked up (letter case ignored); then
// the proposal's old request (its lines and its lots' values to readjust) goes after a question
// (OK/Cancel), each lot of the request gets its value to readjust and each item a line with its
// quantity and no unit value, all under the proposal's key as stored.
// The deletion, the lot values and the lines are one transaction: a failed or refused import
// leaves the database as it was.
//
// A missing file raises Erro "Arquivo "..." não encontrado..."; any other failure raises Erro with
// "Não foi possível realizar a importação: " and the message.
//
// The steps show on `progresso`: "Analisando o Arquivo...", "Apagando Registros..." when old lines
// go, "Transferindo Informações" with one unit per line, and an empty step at the end.
class ImportaReadequacao {
public:
    static const QString kPerguntaSubstituir;
    static const QString kSucesso; // "Importação realizada com sucesso!"

    ImportaReadequacao(const QSqlDatabase& db, Prompter& prompter, ProgressoImportacao& progresso);

    ResultadoImportacaoReadequacao executa(const QString& arquivo);

private:
    QSqlDatabase db_;
    Prompter& prompter_;
    ProgressoImportacao& progresso_;
};

// The proposal `chave` names, with its key as stored; letter case is ignored in the texts.
std::optional<ChaveProposta> ProcuraProposta(const QSqlDatabase& db, const ChaveProposta& chave);
