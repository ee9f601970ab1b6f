#include "gui/TfrmReimportaXML.h"

#include "data/Ajuda.h"
#include "data/ConexaoBanco.h"
#include "data/PastaDados.h"
#include "gui/Aplicacao.h"
#include "services/RestauraProposta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TfrmReimportaXML::TfrmReimportaXML(QWidget* parent)
    : JanelaImportacao(QStringLiteral("Restauração de Proposta"), kAjudaRestauracao,
                       QStringLiteral("Arquivo XML:"), QStringLiteral("&Importar Proposta"), parent) {
    lblPasso = new QLabel(QStringLiteral("Ação:"), this);
    lblPasso->setFont(lblAcao->font());
    linhaAcao()->insertWidget(0, lblPasso);
}

void TfrmReimportaXML::importa(ProgressoImportacao& progresso) {
    RestauraProposta(BancoOfertix(), CifraConfigurada(Aplicacao::pastaDados()), Aplicacao::prompter(),
                     progresso)
        .executa(edtArquivoXml->text());
}
