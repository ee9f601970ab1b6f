/*
 * Exports or imports a proposal's price sheet. prepara checks the action: exportar needs -o and no
 * second positional, while importar takes the sheet as a positional and refuses -o. It then reads
 * which proposal is meant. executaNoBanco opens the proposal in ModeloProposta. Export writes
 * PlanilhaPrecos::escreve output through GravaArquivoAtomico, with the format chosen from the file
 * name. Import reads the file and passes it to PlanilhaPrecos::importa, then prints its messages,
 * the changed-item count and the new total.
 */
#include "app/cli/ComandoPrecos.h"

#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/PropostaCli.h"
#include "core/ArquivoAtomico.h"
#include "core/Erro.h"
#include "core/LeArquivo.h"
#include "services/ModeloProposta.h"
#include "services/PlanilhaPrecos.h"

#include <QDir>

namespace {

// "o" is the short name; "arquivo" is declared alongside it as the long form, and values are read
// through "o".
const QString kArquivo = QStringLiteral("o");

} // namespace

void ComandoPrecos::declara(OpcoesComando& o) {
    o.acao(QStringLiteral("exportar"),
           QStringLiteral("grava a planilha da proposta em PLANILHA (com a coluna CodigoGGREM se o "
                          "processo tem GGREM)"));
    o.acao(QStringLiteral("importar"),
           QStringLiteral("lê PLANILHA e grava o que mudou; as linhas recusadas são todas listadas e "
                          "então nada é gravado"));
    o.argumento(QStringLiteral("PLANILHA"),
                QStringLiteral("a planilha: .xlsx (Excel, LibreOffice; a planilha exportada diz de que "
                               "proposta é) ou .csv (separado por \";\", UTF-8 ou Windows-1252)"));
    DeclaraChaveProposta(o);
    o.opcao(QStringList{kArquivo, QStringLiteral("arquivo")},
            QStringLiteral("a planilha a gravar (exportar), .xlsx ou .csv"), QStringLiteral("PLANILHA"));
}

void ComandoPrecos::prepara(const ContextoCli& ctx) {
    const QStringList p = ctx.opcoes.posicionais();
    const QString acao = p.value(0);
    if (acao == QLatin1String("exportar")) {
        if (p.size() != 1)
            throw UsoInvalido(
                QStringLiteral("Argumento inesperado: %1 (a planilha se indica com -o PLANILHA).")
                    .arg(p.value(1)));
        // A path of only spaces counts as missing.
        if (ctx.opcoes.valor(kArquivo).value_or(QString()).trimmed().isEmpty())
            throw UsoInvalido(QStringLiteral("Informe a planilha a gravar com -o PLANILHA.xlsx ou .csv."));
    } else if (acao == QLatin1String("importar")) {
        if (p.size() != 2)
            throw UsoInvalido(QStringLiteral("Informe a planilha a ler: precos importar PLANILHA."));
        if (ctx.opcoes.tem(kArquivo))
            throw UsoInvalido(
                QStringLiteral("precos importar lê a planilha indicada; -o serve só para exportar."));
    } else {
        throw UsoInvalido(
            acao.isEmpty() ? QStringLiteral("Informe a ação: exportar ou importar.")
                           : QStringLiteral("Ação desconhecida: %1 (use exportar ou importar).").arg(acao));
    }
    // The proposal indication is read only after the action checks, so a wrong action is reported
    // first.
    indicacao_ = LeIndicacaoProposta(ctx.opcoes);
}

int ComandoPrecos::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    const QStringList p = ctx.opcoes.posicionais();
    const QString acao = p.value(0);
    ModeloProposta modelo(db);
    AbrePropostaCli(modelo, EscolhePropostaCli(db, indicacao_));
    if (acao == QLatin1String("exportar")) {
        // The dereference relies on prepara's check; the untrimmed path is used for writing.
        const QString arquivo = *ctx.opcoes.valor(kArquivo);
        GravaArquivoAtomico(arquivo,
                            PlanilhaPrecos::escreve(modelo, PlanilhaPrecos::FormatoDoArquivo(arquivo)));
        // The count is every item of the proposal, priced or not.
        ctx.out << "Planilha gravada: " << QDir::toNativeSeparators(arquivo) << " (" << modelo.itens().size()
                << " itens).\n";
        return kSucesso;
    }
    const PlanilhaPrecos::Importacao importacao =
        PlanilhaPrecos::importa(modelo, LeArquivo(p[1]), PlanilhaPrecos::FormatoDoArquivo(p[1]));
    for (const QString& linha : importacao.informacoes)
        ctx.out << linha << "\n";
    // The total is read from the model after the import, so it includes the changes just made.
    ctx.out << "Itens alterados: " << importacao.alterados
            << ". Total da proposta: " << TotalCli(modelo.total().paraDouble()) << "\n";
    return kSucesso;
}
