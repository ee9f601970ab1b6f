/*
 * Lists the findings of a proposal check in a read-only table, one row per finding showing its
 * kind, place and text, under a summary line. mostra copies the findings into achados_ in the same
 * order as the rows. The activation handler then indexes achados_ by row number to emit vaiPara,
 * so a call to mostra replaces both rows and findings together.
 */
#include "gui/proposta/ListaConferencia.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// These are the table's columns; kColunas counts them and sizes both the table and each row's text
// array.
enum Coluna { kTipo, kOnde, kAviso, kColunas };

} // namespace

ListaConferencia::ListaConferencia(QWidget* parent)
    : QDialog(parent), lblResumo_(new QLabel), tblAchados_(new QTableWidget(0, kColunas)) {
    setObjectName(QStringLiteral("frmConferencia"));
    setWindowTitle(QStringLiteral("Conferência da Proposta"));
    lblResumo_->setObjectName(QStringLiteral("lblResumo"));
    lblResumo_->setWordWrap(true);
    tblAchados_->setObjectName(QStringLiteral("tblAchados"));
    tblAchados_->setHorizontalHeaderLabels(
        {QStringLiteral("Tipo"), QStringLiteral("Onde"), QStringLiteral("Aviso")});
    tblAchados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblAchados_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblAchados_->setSelectionMode(QAbstractItemView::SingleSelection);
    tblAchados_->setWordWrap(false);
    tblAchados_->verticalHeader()->hide();
    tblAchados_->horizontalHeader()->setStretchLastSection(true);
    // Enter and a double-click both activate a row.
    connect(tblAchados_, &QTableWidget::activated, this, [this](const QModelIndex& indice) {
        // A row outside achados_ emits nothing.
        if (indice.isValid() && size_t(indice.row()) < achados_.size())
            emit vaiPara(achados_[size_t(indice.row())]);
    });

    auto* fechar = new QPushButton(QStringLiteral("Fechar"));
    // With auto-default off, the button does not become the dialog's default when focused, leaving
    // Enter to the table.
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblResumo_);
    layout->addWidget(tblAchados_, 1);
    layout->addLayout(botoes);
    resize(820, 360);
}

void ListaConferencia::mostra(const std::vector<Achado>& achados) {
    achados_ = achados;
    const auto confirmar = std::count_if(achados.begin(), achados.end(),
                                         [](const Achado& a) { return PedeConfirmacao(a.tipo); });
    if (achados.empty())
        lblResumo_->setText(QStringLiteral("Nenhum aviso: a proposta está pronta para exportar."));
    else
        lblResumo_->setText(QStringLiteral("%1 aviso(s), %2 de valor ou marca. Enter ou um duplo clique leva "
                                           "ao item ou lote do aviso.")
                                .arg(achados.size())
                                .arg(confirmar));
    // clearContents deletes the previous cells, and setRowCount then fits the table to the new
    // list, down to zero rows.
    tblAchados_->clearContents();
    tblAchados_->setRowCount(int(achados.size()));
    for (int linha = 0; linha < int(achados.size()); ++linha) {
        const Achado& a = achados[size_t(linha)];
        const QString textos[kColunas] = {DescricaoTipoAchado(a.tipo), a.referencia, a.texto};
        for (int coluna = 0; coluna < kColunas; ++coluna) {
            auto* celula = new QTableWidgetItem(textos[coluna]);
            // All three cells of a finding carry the same tooltip, the finding's a.linha().
            celula->setToolTip(a.linha());
            tblAchados_->setItem(linha, coluna, celula);
        }
    }
    tblAchados_->resizeColumnToContents(kTipo);
    tblAchados_->resizeColumnToContents(kOnde);
    // The place column fits its contents but is capped at 320 pixels; the warning column,
    // stretched last, takes the rest.
    tblAchados_->setColumnWidth(kOnde, std::min(tblAchados_->columnWidth(kOnde), 320));
    // With no findings there is no current cell, and the summary says the proposal is ready.
    if (!achados.empty())
        tblAchados_->setCurrentCell(0, kTipo);
    // show, raise and activateWindow bring the dialog forward whether it was closed or already
    // open behind the screen; focus on the table lets Enter act at once.
    show();
    raise();
    activateWindow();
    tblAchados_->setFocus();
}
