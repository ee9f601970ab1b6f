/*
 * Writes the answer to a readjustment request as a scrambled file and then stores the answered lot
 * values. `executa` refuses early: the proposal is missing, no lot has a value to readjust to, or
 * `ConfereReadequacao` says no. It then gets the file path and hands `geraArquivo` to
 * `ConcluiExportacao`, which turns any failure into Falhou. `geraArquivo` counts the export, reads
 * the answer and the state fingerprint in one transaction, and builds one lot answer per asked
 * lot. It writes the file and then stores the values and the mark through `RegistraSeInalterada`.
 */
#include "services/ExportaReadequacao.h"

#include "core/ArquivoAtomico.h"
#include "core/Arredondamento.h"
#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/EstadoProposta.h"
#include "data/PastaDados.h"
#include "data/Transacao.h"
#include "data/registro/GravacoesExportacao.h"
#include "interchange/EscritorReadequacao.h"
#include "services/AvisoPropostas.h"
#include "services/ConfereReadequacao.h"
#include "services/ConsultasReadequacao.h"
#include "services/ModeloProposta.h"
#include "services/NomeArquivoProposta.h"
#include "services/ProgressoExportacao.h"
#include "services/RegistroExportacao.h"

#include <algorithm>

namespace {

// A lot the entity asked to readjust: only those are answered.
bool aReadequar(const LoteArmazenado& lote) {
    // A missing value counts as 0. Rounding comes first, so a value below half of the fourth
    // decimal, and any value of 0 or less, leaves the lot unanswered.
    return ArredondaDecimais(4, lote.vlrReadequa.value_or(0)) > 0;
}

// The window stays open from the counter until the file is in place or the export failed.
struct JanelaAberta {
    explicit JanelaAberta(ProgressoExportacao& p) : progresso(p) { progresso.mostra(); }
    // Closing in the destructor also closes the window when an Erro unwinds out of the block in
    // `geraArquivo`.
    ~JanelaAberta() { progresso.fecha(); }
    // Copying is deleted so that only one object closes the window it opened.
    JanelaAberta(const JanelaAberta&) = delete;
    JanelaAberta& operator=(const JanelaAberta&) = delete;
    ProgressoExportacao& progresso;
};

} // namespace

const QString ExportaReadequacao::kNenhumLote = QStringLiteral("Nenhum lote a readequar.");

ExportaReadequacao::ExportaReadequacao(const QSqlDatabase& db, const QString& pastaDados,
                                       const FieldCipher& cifra, Prompter& prompter,
                                       ProgressoExportacao& progresso)
    : db_(db), cifra_(cifra), prompter_(prompter), progresso_(progresso),
      arquivoIni_(ArquivoConfiguracao(pastaDados)) {}

ResultadoExportacao ExportaReadequacao::executa(const ChaveProposta& chave, const QString& destino) {
    // This model is opened only to test that the proposal exists and to look at its lots.
    // `geraArquivo` opens its own copy inside the reading transaction.
    ModeloProposta existe(db_);
    if (!existe.abre(chave))
        GeraErro(ExportaProposta::kPropostaAusente);
    // The result starts as Recusada with an empty path, so the no-lot warning and a refused check
    // both end as Recusada.
    ResultadoExportacao resultado;
    const std::vector<LoteArmazenado>& lotes = existe.proposta().lotes;
    if (std::none_of(lotes.begin(), lotes.end(), aReadequar)) {
        prompter_.warning(kNenhumLote);
        return resultado;
    }
    if (!ConfereReadequacao(db_, chave, prompter_))
        return resultado;

    // A return from here on is a cancelled save dialog.
    resultado.fim = FimExportacao::Cancelada;
    resultado.arquivo = ArquivoDaExportacao(prompter_, arquivoIni_, destino, NomeArquivoReadequacao(chave));
    if (resultado.arquivo.isEmpty())
        return resultado;
    // The lambda captures `resultado` by reference. `geraArquivo` therefore writes to the path
    // just chosen, and it runs only inside `ConcluiExportacao`.
    resultado.fim = ConcluiExportacao(prompter_, arquivoIni_, destino, resultado.arquivo,
                                      [&] { geraArquivo(chave, resultado.arquivo); });
    // A failed export may already have raised the counter, so Falhou registers the proposal too.
    if (resultado.tabelasMudaram())
        AvisoPropostas::instancia().registra(db_, chave);
    return resultado;
}

void ExportaReadequacao::geraArquivo(const ChaveProposta& chave, const QString& arquivo) {
    RespostaReadequacao resposta;
    QByteArray estadoLido;
    {
        JanelaAberta janela(progresso_);
        // The counter is raised before the reading transaction opens. If a later step fails, the
        // extra export stays counted.
        ContaExportacao(db_, chave);
        // The answer and the fingerprint the marking checks come from one state of the database.
        Transacao leitura(db_);
        ModeloProposta modelo(db_);
        if (!modelo.abre(chave))
            GeraErro(ExportaProposta::kPropostaAusente);
        resposta.cabecalho = modelo.cabecalho();
        resposta.fornecedor = modelo.proposta().fornecedor;
        const std::vector<LoteArmazenado>& lotes = modelo.proposta().lotes;
        // The sums are keyed by lot number. A lot missing from the map is answered with 0.
        const std::map<int, SomaLoteReadequacao> somas = SomasReadequacao(db_, chave);
        const std::vector<LinhaReadequacao> linhas = LinhasReadequacao(db_, chave);
        estadoLido = EstadoProposta(db_, chave);
        leitura.confirma();
        // One cursor walks the lines once across all lots. For example, with lines of lots 1, 2
        // and 3 and only lots 1 and 3 asked, lot 1 takes its lines, and the `while` skips lot 2's
        // lines before lot 3 takes its own.
        auto linha = linhas.begin();
        for (size_t l = 0; l < lotes.size(); ++l) {
            if (!aReadequar(lotes[l]))
                continue;
            LoteResposta lote;
            lote.nroLote = lotes[l].nroLote;
            // The total comes from the model by position `l` in the lots vector, not by lot
            // number.
            lote.totalLote = modelo.valoresLote(l).total;
            const auto soma = somas.find(lote.nroLote);
            lote.valorReadequado = ArredondaDecimais(4, soma == somas.end() ? 0 : soma->second.soma);
            // Both in NRO_LOTE order: this lot's lines are the next ones.
            while (linha != linhas.end() && linha->nroLote < lote.nroLote)
                ++linha;
            for (; linha != linhas.end() && linha->nroLote == lote.nroLote; ++linha)
                lote.produtos.push_back(*linha);
            resposta.lotes.push_back(std::move(lote));
        }
        // The read transaction is already committed, so no lock is held while the file is
        // scrambled and written. The callback moves the progress bar.
        GravaArquivoAtomico(arquivo,
                            EscreveRespostaReadequacao(resposta, cifra_, [this](int feitos, int total) {
                                progresso_.posicao(feitos, total);
                            }));
    }
    // The new lot values are stored only once the file that reports them is in place, together
    // with the mark, so a failed write leaves no value that is in no file.
    RegistraSeInalterada(db_, chave, estadoLido, [&] {
        // Only answered lots get LOT_VLR_READEQ_NEW. The value stored is the same rounded sum that
        // went into the file.
        for (const LoteResposta& lote : resposta.lotes)
            GravaValorLote(db_, chave, lote.nroLote, "LOT_VLR_READEQ_NEW", lote.valorReadequado);
        GravaReadequacaoExportada(db_, chave);
    });
}
