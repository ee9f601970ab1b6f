#include "gui/TfrmImportaXML.h"

#include "data/Ajuda.h"
#include "data/ConexaoBanco.h"
#include "gui/Aplicacao.h"
#include "services/CadastroFornecedor.h"
#include "services/ImportaProcesso.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TfrmImportaXML::TfrmImportaXML(QWidget* parent)
    : JanelaImportacao(QStringLiteral("Importação do Processo"), kAjudaImportacao,
                       QStringLiteral("Arquivo XML"), QStringLiteral("&Importar Processo"), parent) {
    cbFornecedor = new QComboBox(this);
    cbFornecedor->setObjectName("cbFornecedor");
    cbFornecedor->setEditable(true);
    cbFornecedor->setToolTip(QStringLiteral("Clique aqui para selecionar o Fornecedor."));
    formulario()->addRow(QStringLiteral("Fornecedor"), cbFornecedor);
}

void TfrmImportaXML::showEvent(QShowEvent* evento) {
    JanelaImportacao::showEvent(evento);
    Aplicacao::executaProtegido([this] { FormShow(); });
}

void TfrmImportaXML::FormShow() {
    cbFornecedor->clear();
    cbFornecedor->addItems(CadastroFornecedor(BancoOfertix()).nomes());
    cbFornecedor->setCurrentText(QString());
}

void TfrmImportaXML::importa(ProgressoImportacao& progresso) {
    ImportaProcesso(BancoOfertix(), Aplicacao::prompter(), progresso)
        .executa(edtArquivoXml->text(), cbFornecedor->currentText());
}
