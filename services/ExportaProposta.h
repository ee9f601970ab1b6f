#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

class FieldCipher;
class Prompter;
class ProgressoExportacao;

// How an export ended.
enum class FimExportacao {
    Recusada,  // No to the partly-priced lots warning: nothing changed
    Cancelada, // the save dialog was cancelled: nothing changed
    Falhou,    // the error box was shown; brand rows and counter may have changed, not EXPORTADO
    Concluida, // the file is in place, EXPORTADO is "S", the success box was shown
};

struct ResultadoExportacao {
    FimExportacao fim = FimExportacao::Recusada;
    QString arquivo; // the path written or tried; empty before a path was chosen

    // Past the warning the proposal screen puts its items cursor back on the first item.
    bool voltaAoPrimeiroItem() const { return fim != FimExportacao::Recusada; }
    // The tables changed (brand rows, VERSAO_GERACAO, EXPORTADO): the screen reloads the proposal.
    bool tabelasMudaram() const { return fim == FimExportacao::Falhou || fim == FimExportacao::Concluida; }
};

// The export of one proposal to the file the entity reads, shared by the proposal screen and the
// command line. In order: the warning about lots priced only in part (No ends it), the save
// dialog (Cancel ends it), the progress window, the rebuild of the brand rows from the items'
// brands, one more export counted in VERSAO_GERACAO, the file written whole beside the target
// and renamed over it, the progress window closed, EXPORTADO = "S" (only if the proposal is still
// as read for the file; else kPropostaAlteradaNaExportacao) and the success box.
// A failure from the rebuild on shows "Erro" and the message in an error box; the file at the
// chosen path is then either the new one complete or whatever was there before.
class ExportaProposta {
public:
    static const QString kTituloDialogo; // "Selecione o caminho"
    static const QString kFiltro;        // "XML Document (*.xml)"
    static const QString kSucesso;       // "Geração do arquivo finalizada com sucesso!"

    // `cifra` scrambles the values (tests give it a fixed seed). The folder of the save dialog is
    // remembered in the settings file of `pastaDados`, the data folder the caller resolved.
    ExportaProposta(const QSqlDatabase& db, const QString& pastaDados, const FieldCipher& cifra,
                    Prompter& prompter, ProgressoExportacao& progresso);

    // Exports the proposal `chave`. Without `destino` the user chooses the file in the save
    // dialog, which offers NomeArquivoProposta in the folder of the last export (the user's
    // documents the first time); with `destino` (the command line) no dialog is shown.
    // Raises Erro only when the proposal is not in the database; every later failure is told in
    // the error box and ends as Falhou.
    ResultadoExportacao executa(const ChaveProposta& chave, const QString& destino = {});

    static const QString kPropostaAusente; // "Proposta não encontrada."

private:
    void geraArquivo(const ChaveProposta& chave, const QString& arquivo);

    QSqlDatabase db_;
    const FieldCipher& cifra_;
    Prompter& prompter_;
    ProgressoExportacao& progresso_;
    QString arquivoIni_;
};

// The steps every scrambled-file export ends with (the proposal and the readjustment answer).
// The file to write: `destino` when given (the command line), else the one chosen in the save
// dialog, which offers `nomeSugerido` in the folder of the last export; empty when cancelled.
QString ArquivoDaExportacao(Prompter& prompter, const QString& arquivoIni, const QString& destino,
                            const QString& nomeSugerido);
// Makes the file through `gera`. A failure shows "Erro" and its message in an error box and ends
// as Falhou; success remembers the folder when it was chosen in the dialog (`destino` empty),
// shows the success box and ends as Concluida.
FimExportacao ConcluiExportacao(Prompter& prompter, const QString& arquivoIni, const QString& destino,
                                const QString& arquivo, const std::function<void()>& gera);
