#include "gui/TfrmReimportaXML.h"

#include "core/ChaveCifra.h"
#include "core/FieldCipher.h"
#include "data/ConexaoBanco.h"
#include "data/PastaDados.h"
#include "gui/Aplicacao.h"
#include "services/RestauraProposta.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TfrmReimportaXML::TfrmReimportaXML(QWidget* parent)
    : JanelaImportacao(QStringLiteral("Restauração de Proposta"), 110, QStringLiteral("Arquivo XML:"),
                       QStringLiteral("&Importar Proposta"), parent) {
    lblPasso = new QLabel(QStringLiteral("Ação:"), this);
    lblPasso->setFont(lblAcao->font());
    linhaAcao()->insertWidget(0, lblPasso);
}

void TfrmReimportaXML::importa(ProgressoImportacao& progresso) {
    // The key is the one configured in the data folder of the open database.
    const QString pasta = QFileInfo(BancoOfertix().databaseName()).absolutePath();
    const FieldCipher cifra(LeChaveCifra(ArquivoConfiguracao(pasta)));
    RestauraProposta(BancoOfertix(), cifra, Aplicacao::prompter(), progresso).executa(edtArquivoXml->text());
}
