#pragma once

#include "services/ExportaProposta.h"

// The export of a readjustment answer, shared by the proposal screen and the command line. In
// order: the checks (a refusal or No ends it as Recusada), the save dialog offering
// NomeArquivoReadequacao (Cancel ends it), the progress window, one more export counted in
// VERSAO_GERACAO, the file written whole beside the target and renamed over it, then together,
// only if the proposal is still as read for the file, each answered lot's sum stored in
// LOT_VLR_READEQ_NEW and READEQUA_EXPORTADA = 1, and the success box. EXPORTADO does not change.
// A failure from the counter on shows "Erro" and the message in an error box; what was stored
// before it stays, and a lot value is never stored that is in no file.
class ExportaReadequacao {
public:
    // Told, before anything else, when no lot of the proposal has a value to readjust to: an
    // answer without lots would only count an export and mark it answered.
    static const QString kNenhumLote; // "Nenhum lote a readequar."

    // The folder of the save dialog is remembered in the settings file of `pastaDados`.
    ExportaReadequacao(const QSqlDatabase& db, const QString& pastaDados, const FieldCipher& cifra,
                       Prompter& prompter, ProgressoExportacao& progresso);

    // Without `destino` the user chooses the file; with it no dialog is shown. Raises Erro only
    // when the proposal is not in the database.
    ResultadoExportacao executa(const ChaveProposta& chave, const QString& destino = {});

private:
    void geraArquivo(const ChaveProposta& chave, const QString& arquivo);

    QSqlDatabase db_;
    const FieldCipher& cifra_;
    Prompter& prompter_;
    ProgressoExportacao& progresso_;
    QString arquivoIni_;
};
