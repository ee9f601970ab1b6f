/*
 * Loads a proposal for printing, builds its report and opens the preview. A proposal that was
 * never exported shows kPropostaNaoExportada and stops the action with OperacaoAbortada; any other
 * error is rethrown unchanged. A wait notice stays up while the report is built and its pages
 * counted. The notice is closed before the preview opens, and also by a guard if any step throws.
 */
#include "gui/ImprimePropostaTela.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "gui/TfrmProgressWait.h"
#include "gui/VisualizaRelatorio.h"
#include "reports/CriaRelatorioProposta.h"
#include "reports/TfrmRelPropostaLote.h"
#include "services/ImprimeProposta.h"

#include <QPrinter>

namespace {

// The municipality code whose lot reports start each lot on its own page.
const QString kMunicipioLotePorPagina = QStringLiteral("5107040");

} // namespace

void ImprimePropostaTela(QWidget* tela, const QSqlDatabase& db, Prompter& prompter,
                         const ChaveProposta& chave, bool detalhe, bool cotaPrincipal) {
    PropostaImpressa proposta;
    try {
        proposta = CarregaPropostaImpressa(db, chave);
    } catch (const Erro& e) {
        // Only the "not exported" message is turned into a box and an abort; every other Erro goes
        // on to the caller.
        if (e.mensagem() != kPropostaNaoExportada)
            throw;
        prompter.error(kPropostaNaoExportada);
        throw OperacaoAbortada();
    }
    QPointer<TfrmProgressWait> aguarde;
    // The destructor closes the wait notice on every exit, including a throw from building the
    // report or counting its pages.
    struct FechaAviso {
        QPointer<TfrmProgressWait>& aviso;
        ~FechaAviso() { FechaAguarde(aviso); }
    } fecha{aguarde};
    MostraAguarde(aguarde, tela, QStringLiteral("Aguarde, Carregando Informações do Banco de Dados..."));
    std::unique_ptr<RelatorioProposta> relatorio =
        CriaRelatorioProposta(proposta.proposta, detalhe, cotaPrincipal);
    // Only a lot report has these bands. For the listed municipality band 3 breaks the page and
    // band 4 is turned off; for any other it is the reverse.
    if (auto* lote = dynamic_cast<TfrmRelPropostaLote*>(relatorio.get())) {
        const bool porPagina = chave.municipio == kMunicipioLotePorPagina;
        lote->QRBand3().defineNovaPagina(porPagina);
        lote->QRBand4().defineHabilitada(!porPagina);
    }
    // Pages are counted while the notice is still up, before the preview lays them out again.
    ContaPaginas(*relatorio);
    FechaAguarde(aguarde);
    // The preview lays the pages out itself, now with the page total.
    relatorio->prepara();
    QPrinter impressora(QPrinter::HighResolution);
    VisualizaRelatorio(tela, prompter, *relatorio, impressora, proposta.nomeArquivoPdf);
}
