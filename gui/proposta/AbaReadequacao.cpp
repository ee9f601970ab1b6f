/*
 * The readjustment tab stacks a bar (navigator and export button), a grid and a footer; the grid
 * shows ModeloReadequacao through a FiltroDescricao on the product column. DigitacaoGrade handles
 * the typing and calls back here for Enter, search and filter. mostraLote switches the model's lot
 * and then shows its lines unfiltered, with the cursor on the first unit value. Search and filter
 * first save the typed line and stop when that is refused. The footer's sum follows each changed
 * readjustment line; a reloaded document also brings back the first line.
 */
#include "gui/proposta/AbaReadequacao.h"

#include "core/Prompter.h"
#include "gui/AcaoProtegida.h"
#include "gui/NomeiaControles.h"
#include "gui/proposta/DelegadoGrade.h"
#include "gui/proposta/DigitacaoGrade.h"
#include "gui/proposta/FiltroDescricao.h"
#include "gui/proposta/GradeProposta.h"
#include "gui/proposta/ModeloReadequacao.h"
#include "gui/proposta/NavegadorGrade.h"
#include "gui/proposta/RodapeGrade.h"
#include "services/EdicaoReadequacao.h"
#include "services/ModeloProposta.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Col = ModeloReadequacao::Coluna;

const QString AbaReadequacao::kTitulo = QStringLiteral("     Readequação Valor do Lote    ");
const QString AbaReadequacao::kLegendaExportar = QStringLiteral("E&xportar Readequação");

AbaReadequacao::AbaReadequacao(ModeloProposta& proposta, Prompter& prompter, QWidget* parent)
    : QWidget(parent), proposta_(proposta), prompter_(prompter),
      modelo_(new ModeloReadequacao(proposta, this)),
      filtro_(new FiltroDescricao(modelo_, Col::DescProduto, this)) {
    auto* navegador = new NavegadorGrade(NavegadorGrade::kStatusLinhasReadequacao);
    navegador->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Alt+X: Alt+E is the proposal's export, on the bottom bar, and Alt+R the main menu's reports.
    auto* btnExportReadequa = new QPushButton(kLegendaExportar);
    const QString dica =
        QStringLiteral("Clique aqui para iniciar a exportação da Readequação dos Lotes para arquivo XML.");
    btnExportReadequa->setToolTip(dica);
    btnExportReadequa->setStatusTip(dica);
    connect(btnExportReadequa, &QPushButton::clicked, this, [this] { emit exportar(); });

    grdReadequa_ = new GradeProposta;
    grdReadequa_->defineModelo(filtro_);
    // Only the unit value column gets the grid delegate, and DigitacaoGrade is handed this same
    // delegate.
    auto* delegado = new DelegadoGrade(grdReadequa_);
    grdReadequa_->setItemDelegateForColumn(Col::VlrUnit, delegado);
    QList<int> larguras;
    // One width per column, taken in Coluna order from 0 to kColunas - 1, so the list lines up
    // with the column numbers.
    for (int c = 0; c < ModeloReadequacao::kColunas; ++c)
        larguras << ModeloReadequacao::largura(Col(c));
    grdReadequa_->defineLarguras(larguras);
    // The product takes the room left, so the line totals end at the right edge, over the sum.
    grdReadequa_->horizontalHeader()->setStretchLastSection(false);
    grdReadequa_->horizontalHeader()->setSectionResizeMode(Col::DescProduto, QHeaderView::Stretch);
    grdReadequa_->setStatusTip(
        QStringLiteral("Digite o novo valor unitário de cada item do lote; Enter grava e "
                       "vai ao próximo; Esc desfaz; F6 vai aos lotes."));
    // The colours are read once, here, so a later palette change does not reach the model.
    const QPalette cores = palette();
    modelo_->defineCores(cores.color(QPalette::Base), cores.color(QPalette::Window));
    rodape_ = new RodapeGrade(grdReadequa_);

    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(0, 0, 4, 0);
    barra->addWidget(navegador);
    barra->addWidget(btnExportReadequa);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(barra);
    layout->addWidget(grdReadequa_, 1);
    layout->addWidget(rodape_);
    NomeiaControles({{"navReadequa", navegador},
                     {"btnExportReadequa", btnExportReadequa},
                     {"grdReadequa", grdReadequa_},
                     {"rodapeReadequa", rodape_}});

    // The three callbacks go in the order Enter, search, filter.
    digitacao_ = new DigitacaoGrade(
        grdReadequa_, delegado, navegador, modelo_, prompter,
        {[this] { grdReadequaEnter(); }, [this] { pedeProcura(); }, [this] { pedeFiltro(); }});
    // The document says what changed; the model (connected first) has its lines already.
    connect(&proposta, &ModeloProposta::recarregada, this, Protegido(prompter, [this] { mostraLinhas(); }));
    // A changed line only refreshes the footer's sum; the lines themselves are not shown again.
    connect(&proposta, &ModeloProposta::linhaReadequacaoMudou, this,
            Protegido(prompter, [this] { AtualizaRodapeReadequacao(); }));
}

void AbaReadequacao::mostraLote(int nroLote) {
    // Any open editor is discarded before the model changes lot under it.
    grdReadequa_->descartaEditor();
    modelo_->mostraLote(nroLote);
    mostraLinhas();
}

void AbaReadequacao::mostraLinhas() {
    // Filtering with an empty text drops any filter set through pedeFiltro, so every line of the
    // lot shows.
    filtro_->filtra({});
    // On an empty lot the current index is left as it was.
    if (filtro_->rowCount() > 0)
        grdReadequa_->setCurrentIndex(filtro_->index(0, Col::VlrUnit));
    AtualizaRodapeReadequacao();
}

bool AbaReadequacao::gravaLinha() {
    return digitacao_->grava();
}

bool AbaReadequacao::digitando() const {
    return digitacao_->digitando();
}

void AbaReadequacao::AtualizaRodapeReadequacao() {
    const int nroLote = modelo_->nroLote();
    // Without an open proposal or with lot 0, both footer cells are set to empty strings.
    const bool lote = proposta_.aberta() && nroLote > 0;
    rodape_->defineTexto(Col::DescProduto, lote ? kRotuloRodapeReadequacao : QString());
    rodape_->defineTexto(
        Col::VlrTotalItem,
        lote ? TextoRodapeReadequacao(proposta_.banco(), proposta_.cabecalho().chave, nroLote) : QString());
}

// Enter saves the line and goes to the next line's unit value; on the last line it saves there.
void AbaReadequacao::grdReadequaEnter() {
    const int linha = grdReadequa_->currentIndex().row();
    // Row -1 means no current cell, and Enter then does nothing.
    if (linha < 0)
        return;
    // With 5 shown rows, Enter on row 2 moves to row 3's unit value; on row 4, the last, the line
    // is posted instead.
    if (linha + 1 < filtro_->rowCount())
        grdReadequa_->vaiPara(filtro_->index(linha + 1, Col::VlrUnit));
    else
        digitacao_->posta();
}

int AbaReadequacao::procura(const QString& texto, int depois) const {
    // With no shown rows the loop never runs and -1 comes back, so the modulo never divides by
    // zero.
    const int n = filtro_->rowCount();
    for (int passo = 1; passo <= n; ++passo) {
        // The double modulo keeps the row from 0 to n - 1, with the current row checked last: for
        // n = 4 and depois = 2 the rows tried are 3, 0, 1, 2; for depois = -1 (no current row)
        // they are 0, 1, 2, 3.
        const int linha = ((depois + passo) % n + n) % n;
        // The model searches its own rows, so the shown row is mapped back to the source first.
        if (modelo_->encontra(filtro_->linhaDaOrigem(linha), texto))
            return linha;
    }
    return -1;
}

void AbaReadequacao::pedeProcura() {
    // A refused save leaves the cursor on the refused line and asks nothing.
    if (!gravaLinha())
        return;
    bool ok = false;
    const QString texto = QInputDialog::getText(this, QStringLiteral("Procurar Linha"),
                                                QStringLiteral("Seq., código ou texto do produto:"),
                                                QLineEdit::Normal, {}, &ok);
    // Cancel, or a text of only spaces, does nothing.
    if (!ok || texto.trimmed().isEmpty())
        return;
    const int achada = procura(texto, grdReadequa_->currentIndex().row());
    if (achada < 0) {
        prompter_.info(QStringLiteral("Nenhuma linha encontrada."));
        return;
    }
    grdReadequa_->vaiPara(filtro_->index(achada, Col::VlrUnit));
    // vaiPara moves the cursor, and the scroll brings the found line into view.
    grdReadequa_->scrollTo(grdReadequa_->currentIndex());
}

void AbaReadequacao::pedeFiltro() {
    if (!gravaLinha())
        return;
    bool ok = false;
    const QString texto =
        QInputDialog::getText(this, QStringLiteral("Filtrar Linhas"),
                              QStringLiteral("Mostrar as linhas cujo produto contém (vazio: todas):"),
                              QLineEdit::Normal, filtro_->filtro(), &ok);
    if (!ok)
        return;
    filtro_->filtra(texto);
    if (filtro_->rowCount() > 0)
        grdReadequa_->setCurrentIndex(filtro_->index(0, Col::VlrUnit));
    // DigitacaoGrade is refreshed after the shown rows have changed.
    digitacao_->atualiza();
}
