/*
 * Exports one proposal to an XML file. executa checks that the proposal exists, asks about lots
 * priced in part and resolves the target file. It then runs geraArquivo inside ConcluiExportacao,
 * which turns any exception into an error message and a Falhou result. geraArquivo rebuilds the
 * brands and counts the export. It reads the model and a state fingerprint in one transaction,
 * then writes the file atomically. Only after that does it mark the proposal exported against that
 * fingerprint.
 */
#include "services/ExportaProposta.h"

#include "core/ArquivoAtomico.h"
#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/CarregaProposta.h"
#include "data/EstadoProposta.h"
#include "data/PastaDados.h"
#include "data/Transacao.h"
#include "data/registro/GravacoesExportacao.h"
#include "interchange/EscritorProposta.h"
#include "services/AvisoPropostas.h"
#include "services/LotesParciais.h"
#include "services/ModeloProposta.h"
#include "services/NomeArquivoProposta.h"
#include "services/PastaExportacao.h"
#include "services/ProgressoExportacao.h"
#include "services/RegistroExportacao.h"

#include <QDir>

const QString ExportaProposta::kTituloDialogo = QStringLiteral("Selecione o caminho");
const QString ExportaProposta::kFiltro = QStringLiteral("XML Document (*.xml)");
const QString ExportaProposta::kSucesso = QStringLiteral("Geração do arquivo finalizada com sucesso!");
const QString ExportaProposta::kPropostaAusente = QStringLiteral("Proposta não encontrada.");

namespace {

// The progress window is open from the moment the file is made until it is finished or the
// export fails.
class JanelaProgresso {
public:
    // The window opens on construction. fecha is guarded by aberta_, so an explicit close followed
    // by the destructor closes it only once. On an exception the destructor alone closes it.
    explicit JanelaProgresso(ProgressoExportacao& progresso) : progresso_(progresso) { progresso_.mostra(); }
    ~JanelaProgresso() { fecha(); }
    JanelaProgresso(const JanelaProgresso&) = delete;
    JanelaProgresso& operator=(const JanelaProgresso&) = delete;

    void fecha() {
        if (aberta_)
            progresso_.fecha();
        aberta_ = false;
    }

private:
    ProgressoExportacao& progresso_;
    bool aberta_ = true;
};

} // namespace

ExportaProposta::ExportaProposta(const QSqlDatabase& db, const QString& pastaDados, const FieldCipher& cifra,
                                 Prompter& prompter, ProgressoExportacao& progresso)
    : db_(db), cifra_(cifra), prompter_(prompter), progresso_(progresso),
      arquivoIni_(ArquivoConfiguracao(pastaDados)) {}

ResultadoExportacao ExportaProposta::executa(const ChaveProposta& chave, const QString& destino) {
    if (!CarregaCabecalho(db_, chave))
        GeraErro(kPropostaAusente);
    ResultadoExportacao resultado;
    const QList<int> parciais = LotesParciais(db_, chave);
    // A No to the partial-lots question returns resultado as constructed, before fim is set to
    // Cancelada.
    if (!parciais.isEmpty() &&
        !prompter_.askYesNo(Pergunta::ExportarLotesParciais, PerguntaLotesParciais(parciais)))
        return resultado;

    // From here on, leaving without a file, as when the dialog is dismissed, reports Cancelada.
    resultado.fim = FimExportacao::Cancelada;
    resultado.arquivo = ArquivoDaExportacao(prompter_, arquivoIni_, destino, NomeArquivoProposta(chave));
    if (resultado.arquivo.isEmpty())
        return resultado;
    resultado.fim = ConcluiExportacao(prompter_, arquivoIni_, destino, resultado.arquivo,
                                      [&] { geraArquivo(chave, resultado.arquivo); });
    // Other views are notified through AvisoPropostas only when the result says tables changed.
    if (resultado.tabelasMudaram())
        AvisoPropostas::instancia().registra(db_, chave);
    return resultado;
}

QString ArquivoDaExportacao(Prompter& prompter, const QString& arquivoIni, const QString& destino,
                            const QString& nomeSugerido) {
    // A given destino skips the dialog; ConcluiExportacao then also leaves the remembered folder
    // alone.
    if (!destino.isEmpty())
        return destino;
    const QString sugerido = QDir(PastaInicialExportacao(arquivoIni)).filePath(nomeSugerido);
    const QString escolhido =
        prompter.chooseSaveFile(ExportaProposta::kTituloDialogo, ExportaProposta::kFiltro, sugerido);
    // An empty choice means the dialog was cancelled; any other path is passed through
    // ComExtensaoXml.
    return escolhido.isEmpty() ? QString() : ComExtensaoXml(escolhido);
}

FimExportacao ConcluiExportacao(Prompter& prompter, const QString& arquivoIni, const QString& destino,
                                const QString& arquivo, const std::function<void()>& gera) {
    try {
        gera();
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const Erro*>(&e);
        // The message is "Erro" on its own line, followed by Erro's message or the exception's
        // what().
        prompter.error(QStringLiteral("Erro\r\n") + (erro ? erro->mensagem() : QString::fromUtf8(e.what())));
        return FimExportacao::Falhou;
    }
    // Only a folder picked in the dialog is remembered for the next export.
    if (destino.isEmpty())
        GuardaPastaExportacao(arquivoIni, arquivo);
    prompter.info(ExportaProposta::kSucesso);
    return FimExportacao::Concluida;
}

void ExportaProposta::geraArquivo(const ChaveProposta& chave, const QString& arquivo) {
    JanelaProgresso janela(progresso_);
    ReconstroiMarcas(db_, chave);
    // Both writes run before the model loads, so what is read below already includes them.
    ContaExportacao(db_, chave);

    // Loaded after the rebuild, so the brands block holds the rows just written; the file and the
    // fingerprint the marking checks come from one state of the database.
    ModeloProposta modelo(db_);
    QByteArray estadoLido;
    {
        // Model and fingerprint are read inside one transaction, so they describe the same state
        // of the database.
        Transacao leitura(db_);
        if (!modelo.abre(chave))
            GeraErro(kPropostaAusente);
        estadoLido = EstadoProposta(db_, chave);
        leitura.confirma();
    }
    std::vector<ValoresLoteArquivo> valores;
    // One entry per lot, in the order of the proposal's lots, taken from the model's computed
    // totals and discounts.
    valores.reserve(modelo.proposta().lotes.size());
    for (size_t l = 0; l < modelo.proposta().lotes.size(); ++l)
        valores.push_back({modelo.valoresLote(l).total, modelo.valoresLote(l).desconto});
    const QByteArray conteudo =
        EscreveProposta(modelo.proposta(), valores, cifra_,
                        [this](int feitos, int total) { progresso_.posicao(feitos, total); });
    GravaArquivoAtomico(arquivo, conteudo);
    // The progress window closes once the file is written, before the proposal is marked.
    janela.fecha();

    // Marking comes last, so a failure while building or writing the file leaves the proposal
    // unmarked. The fingerprint passed is the one read together with the model.
    MarcaExportada(db_, chave, estadoLido);
}
