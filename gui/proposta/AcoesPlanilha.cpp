/*
 * Two proposal commands share one builder that makes a button and a menu action with the same
 * caption and tip, both wired to the same protected handler. Both commands stop when no proposal
 * is open or when saving what is typed is refused. Export builds the whole sheet and writes it
 * with GravaArquivoAtomico. Import hands the read file to PlanilhaPrecos::importa. A
 * PlanilhaRecusada is turned into one list of refused rows; any other error leaves the handler.
 */
#include "gui/proposta/AcoesPlanilha.h"

#include "core/ArquivoAtomico.h"
#include "core/LeArquivo.h"
#include "core/Prompter.h"
#include "gui/AcaoProtegida.h"
#include "services/ModeloProposta.h"
#include "services/PlanilhaPrecos.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

const QString kDicaExportar = QStringLiteral(
    "Grava a planilha de preços da proposta (XLSX ou CSV) para preencher num programa de planilhas.");
const QString kDicaImportar = QStringLiteral(
    "Lê a planilha de preços preenchida e grava os valores, marcas e códigos GGREM; uma linha recusada "
    "não grava nada.");

// "Planilha 15-2024.xlsx": the process in the name, without what a file name cannot hold.
QString nomeSugerido(const ModeloProposta& proposta) {
    // For process "15/2024" the name is "Planilha 15-2024.xlsx"; only slashes and backslashes are
    // replaced.
    QString processo = proposta.cabecalho().chave.processo;
    processo.replace(u'/', u'-').replace(u'\\', u'-');
    return QStringLiteral("Planilha %1.xlsx").arg(processo);
}

} // namespace

const QString AcoesPlanilha::kFiltroGravar =
    QStringLiteral("Planilha do Excel (*.xlsx);;Texto separado por ponto e vírgula (*.csv)");
const QString AcoesPlanilha::kFiltroLer = QStringLiteral(
    "Planilhas (*.xlsx *.csv);;Planilha do Excel (*.xlsx);;Texto separado por ponto e vírgula (*.csv)");

AcoesPlanilha::AcoesPlanilha(ModeloProposta& proposta, Prompter& prompter,
                             std::function<bool()> gravaDigitado, QWidget* tela)
    : QObject(tela), proposta_(proposta), prompter_(prompter), gravaDigitado_(std::move(gravaDigitado)) {
    // The builder is used only inside the constructor, so capturing by reference is enough; `faz`
    // is the member to run.
    const auto cria = [&](const QString& legenda, const QString& dica, void (AcoesPlanilha::*faz)(),
                          QPushButton*& botao, QAction*& acao) {
        botao = new QPushButton(legenda);
        botao->setToolTip(dica);
        botao->setStatusTip(dica);
        acao = new QAction(legenda, this);
        acao->setToolTip(dica);
        acao->setStatusTip(dica);
        // One wrapper, so the button and the menu action behave alike.
        const auto executa = Protegido(prompter_, [this, faz] { (this->*faz)(); });
        connect(botao, &QPushButton::clicked, this, executa);
        connect(acao, &QAction::triggered, this, executa);
    };
    // The & marks the Alt letter: L for export, N for import.
    cria(QStringLiteral("Exportar P&lanilha"), kDicaExportar, &AcoesPlanilha::exporta, btnExportar_,
         acaoExportar_);
    cria(QStringLiteral("Importar Pla&nilha"), kDicaImportar, &AcoesPlanilha::importa, btnImportar_,
         acaoImportar_);
}

void AcoesPlanilha::exporta() {
    if (!proposta_.aberta() || !gravaDigitado_())
        return;
    QString arquivo = prompter_.chooseSaveFile(QStringLiteral("Exportar planilha de preços"), kFiltroGravar,
                                               nomeSugerido(proposta_));
    if (arquivo.isEmpty())
        return;
    // A name typed without an extension, such as "Planilha", becomes "Planilha.xlsx" before its
    // format is read from the name.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".xlsx");
    GravaArquivoAtomico(arquivo,
                        PlanilhaPrecos::escreve(proposta_, PlanilhaPrecos::FormatoDoArquivo(arquivo)));
    // The count is every item of the proposal, not only the priced ones.
    emit aviso(QStringLiteral("Planilha gravada: %1 (%2 itens).")
                   .arg(QDir::toNativeSeparators(arquivo))
                   .arg(proposta_.itens().size()));
}

void AcoesPlanilha::importa() {
    if (!proposta_.aberta() || !gravaDigitado_())
        return;
    const QString arquivo =
        prompter_.chooseOpenFile(QStringLiteral("Importar planilha de preços"), kFiltroLer);
    if (arquivo.isEmpty())
        return;
    // Only a refused sheet is handled here; any other error goes out to the protected wrapper.
    try {
        const PlanilhaPrecos::Importacao lida =
            PlanilhaPrecos::importa(proposta_, LeArquivo(arquivo), PlanilhaPrecos::FormatoDoArquivo(arquivo));
        const QString resumo = QStringLiteral("Planilha importada: %1 itens alterados.").arg(lida.alterados);
        // The import's notes and the summary share one box, one per line, while the status bar
        // gets only the summary.
        prompter_.info((lida.informacoes + QStringList{resumo}).join(u'\n'));
        emit aviso(resumo);
    } catch (const PlanilhaPrecos::PlanilhaRecusada& recusa) {
        const qsizetype n = recusa.linhas().size();
        prompter_.errorList(
            QStringLiteral("A planilha não foi importada: %1. Nada foi gravado; corrija a planilha "
                           "e importe-a de novo.")
                .arg(n == 1 ? QStringLiteral("1 linha foi recusada")
                            : QStringLiteral("%1 linhas foram recusadas").arg(n)),
            recusa.linhas());
    }
}
