#include "gui/TfrmImportaXML.h"

#include "data/Ajuda.h"
#include "data/Esquema.h"
#include "gui/AcaoProtegida.h"
#include "services/CadastroFornecedor.h"
#include "services/ImportaProcesso.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>

TfrmImportaXML::TfrmImportaXML(const QSqlDatabase& db, Prompter& prompter, QWidget* parent)
    : JanelaImportacao(prompter, QStringLiteral("Importação do Processo"), kAjudaImportacao,
                       QStringLiteral("Arquivo XML"), QStringLiteral("&Importar Processo"), parent),
      db_(db) {
    cbFornecedor_ = new QComboBox(this);
    cbFornecedor_->setObjectName("cbFornecedor");
    cbFornecedor_->setEditable(true);
    cbFornecedor_->setToolTip(QStringLiteral("Clique aqui para selecionar o Fornecedor."));
    // A supplier's whole name shows, in the box and in its list.
    // Names are typed in upper case: the room is measured on capitals.
    const int largura = Esquema::largura(QStringLiteral("FORNECEDOR"), "NOME");
    cbFornecedor_->setMinimumWidth(
        cbFornecedor_->fontMetrics().horizontalAdvance(QString(largura, QLatin1Char('N'))) + 32);
    formulario()->addRow(QStringLiteral("Fornecedor"), cbFornecedor_);
    ordemTabulacao({cbFornecedor_});
    // The list is read again whenever the window comes forward, as it is when shown: the supplier
    // may have been registered while the window stood open behind another.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        const auto dentro = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (dentro(agora) && !dentro(antes))
            ExecutaProtegido(this->prompter(), [this] { FormShow(); });
    });
}

// The controls go before the window is done with: their last focus changes are not a coming forward.
TfrmImportaXML::~TfrmImportaXML() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TfrmImportaXML::showEvent(QShowEvent* evento) {
    JanelaImportacao::showEvent(evento);
    ExecutaProtegido(prompter(), [this] { FormShow(); });
}

void TfrmImportaXML::FormShow() {
    const QStringList nomes = CadastroFornecedor(db_).nomes();
    QStringList listados;
    for (int i = 0; i < cbFornecedor_->count(); ++i)
        listados << cbFornecedor_->itemText(i);
    // The same list stays as it is: the focus also comes back from the list's own popup, while the
    // choice made there is being taken.
    if (nomes == listados)
        return;
    const QString digitado = cbFornecedor_->currentText();
    cbFornecedor_->clear();
    cbFornecedor_->addItems(nomes);
    int largura = 0;
    for (const QString& nome : nomes)
        largura = std::max(largura, cbFornecedor_->fontMetrics().horizontalAdvance(nome));
    cbFornecedor_->view()->setMinimumWidth(largura + 32);
    cbFornecedor_->setCurrentText(digitado);
}

void TfrmImportaXML::importa(ProgressoImportacao& progresso) {
    // The list completes a name typed in any case: such a name stands for the supplier it names.
    const QString fornecedor = CadastroFornecedor(db_).nomeIndicado(cbFornecedor_->currentText());
    cbFornecedor_->setCurrentText(fornecedor);
    ImportaProcesso(db_, prompter(), progresso).executa(arquivo(), fornecedor);
}
