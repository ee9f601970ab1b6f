#include "gui/proposta/CabecalhoLicitacao.h"

#include "data/Fornecedor.h"
#include "data/PropostaArmazenada.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QLineEdit* caixa(const QString& dica, int caracteres = 0) {
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setStatusTip(dica);
    if (caracteres > 0)
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * caracteres + 12);
    return edit;
}

QLabel* rotulo(const QString& texto) {
    auto* r = new QLabel(texto);
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

// A row of boxes side by side in one cell of the grid.
QWidget* lado(const QList<std::pair<QWidget*, int>>& campos) {
    auto* linha = new QWidget;
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [campo, estica] : campos)
        layout->addWidget(campo, estica);
    return linha;
}

} // namespace

CabecalhoLicitacao::CabecalhoLicitacao(QWidget* parent) : QWidget(parent) {
    edtAno = caixa(QStringLiteral("Ano do processo."), 5);
    edtProcesso = caixa(QStringLiteral("Número do processo."), 12);
    edtLicitacao = caixa(QStringLiteral("Número da licitação."), 12);
    edtModalidade = caixa(QStringLiteral("Modalidade da licitação."), 20);
    edtJulgamento = caixa(QStringLiteral("Tipo de julgamento da licitação."), 20);
    chkMaiorDesconto = new QCheckBox(QStringLiteral("Maior Desconto"));
    chkMaiorDesconto->setEnabled(false);
    chkMaiorDesconto->setFocusPolicy(Qt::NoFocus);
    chkMaiorDesconto->setStatusTip(QStringLiteral("A licitação é julgada pelo maior desconto."));
    edtEntidade = caixa(QStringLiteral("Entidade que realiza a licitação."));
    edtDocumento = caixa(QStringLiteral("CPF ou CNPJ do fornecedor da proposta."), 18);
    edtFornecedor = caixa(QStringLiteral("Fornecedor da proposta."), 30);
    edtTipoFornecedor = caixa(QStringLiteral("Tipo do fornecedor: Outros, ME ou EPP."), 7);
    memObjeto = new QPlainTextEdit;
    memObjeto->setReadOnly(true);
    memObjeto->setFocusPolicy(Qt::NoFocus);
    memObjeto->setStatusTip(QStringLiteral("Objeto da licitação."));
    memObjeto->setFixedHeight(memObjeto->fontMetrics().lineSpacing() * 2 + 10);

    auto* barra = new QLabel(QStringLiteral("/"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(4, 4, 4, 2);
    grade->setVerticalSpacing(3);
    grade->addWidget(rotulo(QStringLiteral("Processo:")), 0, 0);
    grade->addWidget(lado({{edtAno, 0}, {barra, 0}, {edtProcesso, 1}}), 0, 1);
    grade->addWidget(rotulo(QStringLiteral("Licitação:")), 0, 2);
    grade->addWidget(edtLicitacao, 0, 3);
    grade->addWidget(rotulo(QStringLiteral("Modalidade:")), 0, 4);
    grade->addWidget(lado({{edtModalidade, 1}, {edtJulgamento, 1}, {chkMaiorDesconto, 0}}), 0, 5);
    grade->addWidget(rotulo(QStringLiteral("Entidade:")), 1, 0);
    grade->addWidget(edtEntidade, 1, 1, 1, 5);
    grade->addWidget(rotulo(QStringLiteral("Fornecedor:")), 2, 0);
    grade->addWidget(lado({{edtDocumento, 0}, {edtFornecedor, 1}, {edtTipoFornecedor, 0}}), 2, 1, 1, 5);
    auto* objeto = rotulo(QStringLiteral("Objeto:"));
    objeto->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grade->addWidget(objeto, 3, 0);
    grade->addWidget(memObjeto, 3, 1, 1, 5);
    grade->setColumnStretch(5, 1);
    edtAno->setMaximumWidth(edtAno->minimumWidth());
    edtDocumento->setMaximumWidth(edtDocumento->minimumWidth());
    edtTipoFornecedor->setMaximumWidth(edtTipoFornecedor->minimumWidth() * 2);
}

QString CabecalhoLicitacao::mascaraDocumento(const QString& cpfCnpj) {
    // A CNPJ may carry letters in its first twelve places (the alphanumeric CNPJ).
    return cpfCnpj.size() > 13 ? QStringLiteral("NN.NNN.NNN/NNNN-99;_") : QStringLiteral("999.999.999-99;_");
}

void CabecalhoLicitacao::mostra(const CabecalhoProposta* p, const Fornecedor* f) {
    edtAno->setText(p ? QString::number(p->chave.ano) : QString());
    edtProcesso->setText(p ? p->chave.processo : QString());
    edtLicitacao->setText(p ? p->numLic : QString());
    edtModalidade->setText(p ? p->modalidade : QString());
    edtJulgamento->setText(p ? p->tipoJulgamento : QString());
    chkMaiorDesconto->setChecked(p && p->maiorDesconto());
    edtEntidade->setText(p ? p->desGestora : QString());
    edtDocumento->setInputMask(p ? mascaraDocumento(p->chave.cpfCnpj) : QString());
    edtDocumento->setText(p ? p->chave.cpfCnpj : QString());
    edtFornecedor->setText(f ? f->nome : QString());
    edtTipoFornecedor->setText(f ? f->tipoFornecedor : QString());
    memObjeto->setPlainText(p ? p->objetoLic : QString());
    for (QLineEdit* e : {edtProcesso, edtEntidade, edtFornecedor, edtModalidade, edtJulgamento})
        e->setCursorPosition(0);
}
