/*
 * Builds the proposal-restoring window on the shared import window and, when that window calls
 * importa, passes the chosen file to RestauraProposta with this window's database, prompter and
 * progress.
 */
#include "gui/TfrmReimportaXML.h"

#include "data/Ajuda.h"
#include "data/PastaDados.h"
#include "gui/Aplicacao.h"
#include "services/RestauraProposta.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmReimportaXML::TfrmReimportaXML(const QSqlDatabase& db, Prompter& prompter, QWidget* parent)
    : JanelaImportacao(prompter, QStringLiteral("Restauração de Proposta"), kAjudaRestauracao,
                       QStringLiteral("Arquivo XML:"), QStringLiteral("&Importar Proposta"), parent),
      db_(db) {
    // Inserted at index 0, the label comes before what the base already put in the action row, and
    // it takes the action label's font so both read alike.
    auto* lblPasso = new QLabel(QStringLiteral("Ação:"), this);
    lblPasso->setObjectName("lblPasso");
    lblPasso->setFont(lblAcao()->font());
    linhaAcao()->insertWidget(0, lblPasso);
}

void TfrmReimportaXML::importa(ProgressoImportacao& progresso) {
    RestauraProposta(db_, CifraConfigurada(Aplicacao::pastaDados()), prompter(), progresso)
        .executa(arquivo());
}
