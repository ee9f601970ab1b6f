/*
 * Builds the read-only header shown above a proposal and fills it from a proposal and its
 * supplier. The constructor creates every box through the helpers below, names them with
 * NomeiaControles and lays them out on a four-row grid of label and value columns. mostra only
 * writes text, so it may be called any number of times; each null pointer clears the boxes fed
 * from it.
 */
#include "gui/proposta/CabecalhoLicitacao.h"

#include "data/Fornecedor.h"
#include "data/PropostaArmazenada.h"
#include "gui/NomeiaControles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// A display-only line box, read-only and outside the tab order. With `caracteres` above zero, its
// minimum width fits that many average characters plus 12 pixels: 5 characters at 7 px give 47 px.
// Zero leaves the width to the layout.
QLineEdit* caixa(const QString& dica, int caracteres = 0) {
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setStatusTip(dica);
    if (caracteres > 0)
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * caracteres + 12);
    return edit;
}

// Labels sit right-aligned against the box they name in the next column.
QLabel* rotulo(const QString& texto) {
    auto* r = new QLabel(texto);
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

// A row of boxes side by side in one cell of the grid.
QWidget* lado(const QList<std::pair<QWidget*, int>>& campos) {
    // Zero margins keep the nested row flush with the other cells of the grid. A stretch of 0
    // holds a box at its own width, and 1 shares the spare width.
    auto* linha = new QWidget;
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [campo, estica] : campos)
        layout->addWidget(campo, estica);
    return linha;
}

} // namespace

CabecalhoLicitacao::CabecalhoLicitacao(QWidget* parent) : QWidget(parent) {
    edtAno_ = caixa(QStringLiteral("Ano do processo."), 5);
    edtProcesso_ = caixa(QStringLiteral("Número do processo."), 12);
    edtLicitacao_ = caixa(QStringLiteral("Número da licitação."), 12);
    edtModalidade_ = caixa(QStringLiteral("Modalidade da licitação."), 20);
    edtJulgamento_ = caixa(QStringLiteral("Tipo de julgamento da licitação."), 20);
    chkMaiorDesconto_ = new QCheckBox(QStringLiteral("Maior Desconto"));
    chkMaiorDesconto_->setEnabled(false);
    chkMaiorDesconto_->setFocusPolicy(Qt::NoFocus);
    chkMaiorDesconto_->setStatusTip(QStringLiteral("A licitação é julgada pelo maior desconto."));
    edtEntidade_ = caixa(QStringLiteral("Entidade que realiza a licitação."));
    edtDocumento_ = caixa(QStringLiteral("CPF ou CNPJ do fornecedor da proposta."), 18);
    edtFornecedor_ = caixa(QStringLiteral("Fornecedor da proposta."), 30);
    edtTipoFornecedor_ = caixa(QStringLiteral("Tipo do fornecedor: Outros, ME ou EPP."), 7);
    memObjeto_ = new QPlainTextEdit;
    memObjeto_->setReadOnly(true);
    memObjeto_->setFocusPolicy(Qt::NoFocus);
    memObjeto_->setStatusTip(QStringLiteral("Objeto da licitação."));
    // Tall enough for two lines of the object plus 10 pixels; longer text scrolls inside the box.
    memObjeto_->setFixedHeight(memObjeto_->fontMetrics().lineSpacing() * 2 + 10);
    NomeiaControles({{"edtAno", edtAno_},
                     {"edtProcesso", edtProcesso_},
                     {"edtLicitacao", edtLicitacao_},
                     {"edtModalidade", edtModalidade_},
                     {"edtJulgamento", edtJulgamento_},
                     {"chkMaiorDesconto", chkMaiorDesconto_},
                     {"edtEntidade", edtEntidade_},
                     {"edtDocumento", edtDocumento_},
                     {"edtFornecedor", edtFornecedor_},
                     {"edtTipoFornecedor", edtTipoFornecedor_},
                     {"memObjeto", memObjeto_}});

    // Columns 0, 2 and 4 hold labels and the others hold boxes. Rows 1 to 3 span columns 1 to 5,
    // so the entity, the supplier and the object use the full width.
    auto* barra = new QLabel(QStringLiteral("/"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(4, 4, 4, 2);
    grade->setVerticalSpacing(3);
    grade->addWidget(rotulo(QStringLiteral("Processo:")), 0, 0);
    grade->addWidget(lado({{edtAno_, 0}, {barra, 0}, {edtProcesso_, 1}}), 0, 1);
    grade->addWidget(rotulo(QStringLiteral("Licitação:")), 0, 2);
    grade->addWidget(edtLicitacao_, 0, 3);
    grade->addWidget(rotulo(QStringLiteral("Modalidade:")), 0, 4);
    grade->addWidget(lado({{edtModalidade_, 1}, {edtJulgamento_, 1}, {chkMaiorDesconto_, 0}}), 0, 5);
    grade->addWidget(rotulo(QStringLiteral("Entidade:")), 1, 0);
    grade->addWidget(edtEntidade_, 1, 1, 1, 5);
    grade->addWidget(rotulo(QStringLiteral("Fornecedor:")), 2, 0);
    grade->addWidget(lado({{edtDocumento_, 0}, {edtFornecedor_, 1}, {edtTipoFornecedor_, 0}}), 2, 1, 1, 5);
    auto* objeto = rotulo(QStringLiteral("Objeto:"));
    objeto->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grade->addWidget(objeto, 3, 0);
    grade->addWidget(memObjeto_, 3, 1, 1, 5);
    // Only the last column grows with the window, so the spare width goes to the modality boxes on
    // row 0 and to the spanning rows.
    grade->setColumnStretch(5, 1);
    // The year and the document stay at their minimum width, while the supplier type may grow to
    // twice its own.
    edtAno_->setMaximumWidth(edtAno_->minimumWidth());
    edtDocumento_->setMaximumWidth(edtDocumento_->minimumWidth());
    edtTipoFornecedor_->setMaximumWidth(edtTipoFornecedor_->minimumWidth() * 2);
}

// A 14-character CNPJ gets the first mask, whose N places take letters or digits. An 11-digit CPF
// gets the second.
QString CabecalhoLicitacao::mascaraDocumento(const QString& cpfCnpj) {
    // A CNPJ may carry letters in its first twelve places (the alphanumeric CNPJ).
    return cpfCnpj.size() > 13 ? QStringLiteral("NN.NNN.NNN/NNNN-99;_") : QStringLiteral("999.999.999-99;_");
}

void CabecalhoLicitacao::mostra(const CabecalhoProposta* p, const Fornecedor* f) {
    edtAno_->setText(p ? QString::number(p->chave.ano) : QString());
    edtProcesso_->setText(p ? p->chave.processo : QString());
    edtLicitacao_->setText(p ? p->numLic : QString());
    edtModalidade_->setText(p ? p->modalidade : QString());
    edtJulgamento_->setText(p ? p->tipoJulgamento : QString());
    // `p &&` leaves the box unchecked when there is no proposal.
    chkMaiorDesconto_->setChecked(p && p->maiorDesconto());
    edtEntidade_->setText(p ? p->desGestora : QString());
    // The mask goes in before the text so the text is shown through it. An empty mask removes the
    // previous one.
    edtDocumento_->setInputMask(p ? mascaraDocumento(p->chave.cpfCnpj) : QString());
    edtDocumento_->setText(p ? p->chave.cpfCnpj : QString());
    edtFornecedor_->setText(f ? f->nome : QString());
    edtTipoFornecedor_->setText(f ? f->tipoFornecedor : QString());
    memObjeto_->setPlainText(p ? p->objetoLic : QString());
    // setText leaves the cursor at the end; moving it to 0 shows long texts from their start.
    for (QLineEdit* e : {edtProcesso_, edtEntidade_, edtFornecedor_, edtModalidade_, edtJulgamento_})
        e->setCursorPosition(0);
}
