#include "gui/proposta/AbaReadequacao.h"

#include "core/Prompter.h"
#include "gui/Aplicacao.h"
#include "gui/proposta/DelegadoGrade.h"
#include "gui/proposta/GradeProposta.h"
#include "gui/proposta/ModeloReadequacao.h"
#include "gui/proposta/NavegadorGrade.h"
#include "gui/proposta/RodapeGrade.h"
#include "services/EdicaoReadequacao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Col = ModeloReadequacao::Coluna;

const QString AbaReadequacao::kTitulo = QStringLiteral("     Readequação Valor do Lote    ");
const QString AbaReadequacao::kLegendaExportar = QStringLiteral("E&xportar Readequação");

AbaReadequacao::AbaReadequacao(const QSqlDatabase& db, QWidget* parent)
    : QWidget(parent), db_(db), modelo_(new ModeloReadequacao(db, this)) {
    navegador = new NavegadorGrade(NavegadorGrade::kStatusLinhasReadequacao);
    navegador->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Alt+X: Alt+E is the proposal's export, on the bottom bar, and Alt+R the main menu's reports.
    btnExportReadequa = new QPushButton(kLegendaExportar);
    const QString dica =
        QStringLiteral("Clique aqui para iniciar a exportação da Readequação dos Lotes para arquivo XML.");
    btnExportReadequa->setToolTip(dica);
    btnExportReadequa->setStatusTip(dica);
    connect(btnExportReadequa, &QPushButton::clicked, this, [this] { emit exportar(); });

    grdReadequa = new GradeProposta;
    grdReadequa->defineModelo(modelo_);
    auto* delegado = new DelegadoGrade(grdReadequa);
    grdReadequa->setItemDelegateForColumn(Col::VlrUnit, delegado);
    QList<int> larguras;
    for (int c = 0; c < ModeloReadequacao::kColunas; ++c)
        larguras << ModeloReadequacao::largura(Col(c));
    grdReadequa->defineLarguras(larguras);
    // The product takes the room left, so the line totals end at the right edge, over the sum.
    grdReadequa->horizontalHeader()->setStretchLastSection(false);
    grdReadequa->horizontalHeader()->setSectionResizeMode(Col::DescProduto, QHeaderView::Stretch);
    grdReadequa->setStatusTip(
        QStringLiteral("Digite o novo valor unitário de cada item do lote; Enter grava e "
                       "vai ao próximo; Esc desfaz; F6 vai aos lotes."));
    const QPalette cores = palette();
    modelo_->defineCores(cores.color(QPalette::Base), cores.color(QPalette::Window));
    rodape = new RodapeGrade(grdReadequa);

    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(0, 0, 4, 0);
    barra->addWidget(navegador);
    barra->addWidget(btnExportReadequa);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(barra);
    layout->addWidget(grdReadequa, 1);
    layout->addWidget(rodape);

    grdReadequa->selecao()->defineGuarda([this] { return gravaLinha(); });
    connect(modelo_, &ModeloReadequacao::gravado, this, [this] { AtualizaRodapeReadequacao(); });
    connect(modelo_, &ModeloReadequacao::pendenciaMudou, this, [this] { dtsReadequaDataChange(); });
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { dtsReadequaDataChange(); });
    connect(grdReadequa->selecao(), &QItemSelectionModel::currentChanged, this,
            [this] { dtsReadequaDataChange(); });
    connect(grdReadequa, &GradeProposta::enter, this, Protegido([this] { grdReadequaEnter(); }));
    connect(delegado, &DelegadoGrade::enter, this, Protegido([this] { grdReadequaEnter(); }));
    connect(grdReadequa, &GradeProposta::cancelar, this, [this] { cancelaLinha(); });
    connect(delegado, &DelegadoGrade::cancelar, this, [this] { cancelaLinha(); });
    navegador->liga(grdReadequa,
                    {[this](int linha) { vaiParaLinha(linha); }, [this] { postaLinha(); },
                     [this] { cancelaLinha(); }, [this] { pedeProcura(); }, [this] { pedeFiltro(); }});
}

void AbaReadequacao::mostra(const std::optional<ChaveProposta>& chave, int nroLote) {
    grdReadequa->descartaEditor();
    modelo_->mostra(chave, nroLote);
    if (modelo_->rowCount() > 0)
        grdReadequa->setCurrentIndex(modelo_->index(0, Col::VlrUnit));
    AtualizaRodapeReadequacao();
}

void AbaReadequacao::postaLinha() {
    grdReadequa->confirmaEditor();
    modelo_->posta();
}

bool AbaReadequacao::gravaLinha() {
    if (!modelo_->pendente() && !grdReadequa->editando())
        return true;
    if (Aplicacao::executaProtegido([this] { postaLinha(); }))
        return true;
    // Back where the refused value is, whatever was clicked.
    if (grdReadequa->isVisible())
        grdReadequa->setFocus();
    return false;
}

void AbaReadequacao::cancelaLinha() {
    grdReadequa->descartaEditor();
    modelo_->cancela();
}

void AbaReadequacao::AtualizaRodapeReadequacao() {
    const bool lote = modelo_->chave() && modelo_->nroLote() > 0;
    rodape->defineTexto(Col::DescProduto, lote ? kRotuloRodapeReadequacao : QString());
    rodape->defineTexto(Col::VlrTotalItem,
                        lote ? TextoRodapeReadequacao(db_, *modelo_->chave(), modelo_->nroLote())
                             : QString());
}

void AbaReadequacao::vaiParaLinha(int linha) {
    if (modelo_->rowCount() == 0)
        return;
    linha = std::clamp(linha, 0, modelo_->rowCount() - 1);
    grdReadequa->vaiPara(modelo_->index(linha, std::max(grdReadequa->currentIndex().column(), 0)));
}

// Enter saves the line and goes to the next line's unit value; on the last line it saves there.
void AbaReadequacao::grdReadequaEnter() {
    const int linha = grdReadequa->currentIndex().row();
    if (linha < 0)
        return;
    if (linha + 1 < modelo_->rowCount())
        grdReadequa->vaiPara(modelo_->index(linha + 1, Col::VlrUnit));
    else
        postaLinha();
}

void AbaReadequacao::dtsReadequaDataChange() {
    navegador->atualiza(grdReadequa->currentIndex().row(), modelo_->rowCount(), modelo_->pendente());
}

void AbaReadequacao::pedeProcura() {
    if (!gravaLinha())
        return;
    bool ok = false;
    const QString texto = QInputDialog::getText(this, QStringLiteral("Procurar Linha"),
                                                QStringLiteral("Seq., código ou texto do produto:"),
                                                QLineEdit::Normal, {}, &ok);
    if (!ok || texto.trimmed().isEmpty())
        return;
    const int achada = modelo_->procura(texto, grdReadequa->currentIndex().row());
    if (achada < 0) {
        Aplicacao::prompter().info(QStringLiteral("Nenhuma linha encontrada."));
        return;
    }
    grdReadequa->vaiPara(modelo_->index(achada, Col::VlrUnit));
    grdReadequa->scrollTo(grdReadequa->currentIndex());
}

void AbaReadequacao::pedeFiltro() {
    if (!gravaLinha())
        return;
    bool ok = false;
    const QString texto =
        QInputDialog::getText(this, QStringLiteral("Filtrar Linhas"),
                              QStringLiteral("Mostrar as linhas cujo produto contém (vazio: todas):"),
                              QLineEdit::Normal, modelo_->filtro(), &ok);
    if (!ok)
        return;
    modelo_->filtra(texto);
    if (modelo_->rowCount() > 0)
        grdReadequa->setCurrentIndex(modelo_->index(0, Col::VlrUnit));
}
