/*
 * Exports one proposal to XML through ExportaPeloCli, which supplies the data folder, the cipher
 * and the progress reporting to the lambda. The proposal and the destination path are chosen
 * inside the lambda. The proposal is then checked, with each finding printed as a warning on the
 * prompter, and the export runs only if the check lets it go on.
 */
#include "app/cli/ComandoExportar.h"

#include "app/cli/ExportacaoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/PropostaCli.h"
#include "core/Prompter.h"
#include "services/ConfereProposta.h"
#include "services/ExportaProposta.h"
#include "services/ModeloProposta.h"
#include "services/NomeArquivoProposta.h"

namespace {

// Short name of the output option, whose long form is --arquivo; DestinoExportacaoCli reads the
// option by this name.
const QString kArquivo = QStringLiteral("o");

} // namespace

void ComandoExportar::declara(OpcoesComando& o) {
    DeclaraChaveProposta(o);
    o.opcao(
        QStringList{kArquivo, QStringLiteral("arquivo")},
        QStringLiteral("arquivo XML a gravar (substituído se existir); sem ele, Prop + processo + \"-\" + "
                       "ano + \"v\" + versão + \".xml\" na pasta atual"),
        QStringLiteral("ARQUIVO"));
    respostas_.declaraSimNao(
        o,
        QStringLiteral(
            "exporta mesmo com avisos da conferência ou lotes preenchidos só em parte (sem valor)"),
        QStringLiteral("não exporta quando há esses avisos ou lotes preenchidos só em parte"));
}

void ComandoExportar::prepara(const ContextoCli& ctx) {
    indicacao_ = LeIndicacaoProposta(ctx.opcoes);
    if (!ctx.opcoes.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1 (o arquivo se indica com -o ARQUIVO).")
                              .arg(ctx.opcoes.posicionais().front()));
    respostas_.le(ctx.opcoes);
}

int ComandoExportar::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    return ExportaPeloCli(
        ctx, [&](const QString& pastaDados, const FieldCipher& cifra, ProgressoExportacao& progresso) {
            const ChaveProposta chave = EscolhePropostaCli(db, indicacao_);
            // Without -o, the file name comes from NomeArquivoProposta for the chosen key.
            const QString destino = DestinoExportacaoCli(ctx.opcoes, kArquivo, NomeArquivoProposta(chave));
            ModeloProposta modelo(db);
            AbrePropostaCli(modelo, chave);
            const auto avisa = [&](const std::vector<Achado>& achados) {
                for (const Achado& a : achados)
                    prompter.warning(a.linha());
            };
            // A check that stops returns an empty result instead of exporting. The --sim/--nao
            // answers read in prepara decide any question asked here.
            if (!ConfereAntesDeExportar(modelo, prompter, avisa))
                return ResultadoExportacao{};
            return ExportaProposta(db, pastaDados, cifra, prompter, progresso).executa(chave, destino);
        });
}
