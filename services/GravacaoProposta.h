#pragma once

#include "data/ChaveProposta.h"
#include "data/PropostaArmazenada.h"
#include "data/Transacao.h"

#include <QSqlDatabase>

class Prompter;
class ProgressoImportacao;

// The writing phase shared by the process import and the proposal restore: its questions and its
// steps on the progress. Everything it writes goes into one transaction, opened here and committed
// by `confirma`: until then a failure, a refused question or a crash leaves the database as it was
// before the import.
class GravacaoProposta {
public:
    GravacaoProposta(const QSqlDatabase& db, Prompter& prompter, ProgressoImportacao& progresso,
                     const ChaveProposta& chave);

    // When the proposal already exists, asks whether to replace it and deletes its rows on OK;
    // Cancel stops the import silently.
    void substituiExistente();
    // Writes the proposal read from the file as steps 1 to 4 of the progress (step 4, its brand
    // rows, only with `passoMarcas`). A file that lists one item twice (Seq, product and sub-item)
    // is refused first.
    void grava(const PropostaArmazenada& proposta, bool passoMarcas);
    // Writes everything to disk; success may be reported only after this. Without it, everything
    // is rolled back: a refused import leaves the file as it was, byte for byte.
    void confirma();

private:
    QSqlDatabase db_;
    Transacao transacao_;
    Prompter& prompter_;
    ProgressoImportacao& progresso_;
    ChaveProposta chave_;
};
