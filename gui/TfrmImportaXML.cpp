#include "gui/TfrmImportaXML.h"

#include "data/ConexaoBanco.h"
#include "gui/Aplicacao.h"
#include "services/ImportaProcesso.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSqlQuery>

TfrmImportaXML::TfrmImportaXML(QWidget* parent)
    : JanelaImportacao(QStringLiteral("Importação do Processo"), 109, QStringLiteral("Arquivo XML"),
                       QStringLiteral("&Importar Processo"), parent) {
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
    QSqlQuery q(BancoOfertix());
    q.exec(QStringLiteral("SELECT * FROM FORNECEDOR"));
    while (q.next())
        cbFornecedor->addItem(q.value(QStringLiteral("NOME")).toString());
    cbFornecedor->setCurrentText(QString());
}

void TfrmImportaXML::importa(ProgressoImportacao& progresso) {
    ImportaProcesso(BancoOfertix(), Aplicacao::prompter(), progresso)
        .executa(edtArquivoXml->text(), cbFornecedor->currentText());
}
