#include "gui/TfrmImportaXML.h"

#include "data/Ajuda.h"
#include "data/ConexaoBanco.h"
#include "data/Esquema.h"
#include "gui/Aplicacao.h"
#include "gui/CaixaCaminho.h"
#include "services/CadastroFornecedor.h"
#include "services/ImportaProcesso.h"

#include <QAbstractItemView>
#include <QApplication>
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
    // The list is read again whenever the window comes forward, as it is when shown: the supplier
    // may have been registered while the window stood open behind another.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        const auto dentro = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (dentro(agora) && !dentro(antes))
            Aplicacao::executaProtegido([this] { FormShow(); });
    });
}

// The controls go before the window is done with: their last focus changes are not a coming forward.
TfrmImportaXML::~TfrmImportaXML() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TfrmImportaXML::showEvent(QShowEvent* evento) {
    JanelaImportacao::showEvent(evento);
    Aplicacao::executaProtegido([this] { FormShow(); });
}

void TfrmImportaXML::FormShow() {
    const QStringList nomes = CadastroFornecedor(BancoOfertix()).nomes();
    QStringList listados;
    for (int i = 0; i < cbFornecedor->count(); ++i)
        listados << cbFornecedor->itemText(i);
    // The same list stays as it is: the focus also comes back from the list's own popup, while the
    // choice made there is being taken.
    if (nomes == listados)
        return;
    const QString digitado = cbFornecedor->currentText();
    cbFornecedor->clear();
    cbFornecedor->addItems(nomes);
    int largura = 0;
    for (const QString& nome : nomes)
        largura = std::max(largura, cbFornecedor->fontMetrics().horizontalAdvance(nome));
    cbFornecedor->view()->setMinimumWidth(largura + 32);
    cbFornecedor->setCurrentText(digitado);
}

void TfrmImportaXML::importa(ProgressoImportacao& progresso) {
    // The list completes a name typed in any case: such a name stands for the supplier it names.
    const QString fornecedor = CadastroFornecedor(BancoOfertix()).nomeIndicado(cbFornecedor->currentText());
    cbFornecedor->setCurrentText(fornecedor);
    ImportaProcesso(BancoOfertix(), Aplicacao::prompter(), progresso)
        .executa(edtArquivoXml->text(), fornecedor);
}
