#include "gui/TfrmImportaXML.h"

#include "data/Ajuda.h"
#include "data/ConexaoBanco.h"
#include "data/Esquema.h"
#include "gui/Aplicacao.h"
#include "gui/CaixaCaminho.h"
#include "services/CadastroFornecedor.h"
#include "services/ImportaProcesso.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>

TfrmImportaXML::TfrmImportaXML(QWidget* parent)
    : JanelaImportacao(QStringLiteral("Importação do Processo"), kAjudaImportacao,
                       QStringLiteral("Arquivo XML"), QStringLiteral("&Importar Processo"), parent) {
    cbFornecedor = new QComboBox(this);
    cbFornecedor->setObjectName("cbFornecedor");
    cbFornecedor->setEditable(true);
    cbFornecedor->setToolTip(QStringLiteral("Clique aqui para selecionar o Fornecedor."));
    // A supplier's whole name shows, in the box and in its list.
    // Names are typed in upper case: the room is measured on capitals.
    const int largura = Esquema::largura(QStringLiteral("FORNECEDOR"), "NOME");
    cbFornecedor->setMinimumWidth(
        cbFornecedor->fontMetrics().horizontalAdvance(QString(largura, QLatin1Char('N'))) + 32);
    formulario()->addRow(QStringLiteral("Fornecedor"), cbFornecedor);
    ordemTabulacao({cbFornecedor});
}

void TfrmImportaXML::showEvent(QShowEvent* evento) {
    JanelaImportacao::showEvent(evento);
    Aplicacao::executaProtegido([this] { FormShow(); });
}

void TfrmImportaXML::FormShow() {
    cbFornecedor->clear();
    const QStringList nomes = CadastroFornecedor(BancoOfertix()).nomes();
    cbFornecedor->addItems(nomes);
    int largura = 0;
    for (const QString& nome : nomes)
        largura = std::max(largura, cbFornecedor->fontMetrics().horizontalAdvance(nome));
    cbFornecedor->view()->setMinimumWidth(largura + 32);
    cbFornecedor->setCurrentText(QString());
}

void TfrmImportaXML::importa(ProgressoImportacao& progresso) {
    ImportaProcesso(BancoOfertix(), Aplicacao::prompter(), progresso)
        .executa(edtArquivoXml->text(), cbFornecedor->currentText());
}
