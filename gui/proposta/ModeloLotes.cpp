/*
 * Shows each lot of an open lot-based proposal as a read-only row. Number, description, reference
 * value and readjust value come from the stored lot, while total, proposal type, discount and
 * quota come from valoresLote. Only the row count lotes_ is kept: data() reads proposta_ on every
 * call. recarrega refreshes the count on the proposal's recarregada signal, and loteMudou repaints
 * one lot's total and discount. defineCores sets the read-only background and the above-reference
 * colour used on the total.
 */
#include "gui/proposta/ModeloLotes.h"

#include "gui/proposta/DefinicaoColuna.h"
#include "gui/proposta/ModeloProdutos.h"
#include "services/ModeloProposta.h"

#include <array>

namespace {

// There is one definition per Coluna value, in enum order: title, width in characters, and number
// format (empty for text columns).
const std::array<DefinicaoColuna, ModeloLotes::kColunas> kDefinicoes = {{
    {"Nº do Lote", 10, ""},
    {"Descrição", 75, ""},
    {"Total Lote", 20, "###,###,###,##0.00"},
    {"Tipo Prop.", 10, ""},
    {"Vlr. Referência", 10, "###,###,##0.0000"},
    {"% Desconto", 10, "###,###,##0.00"},
    {"Tipo Cota", 30, ""},
    {"Vlr Readequar", 10, "###,###,##0.0000"},
}};

} // namespace

ModeloLotes::ModeloLotes(const ModeloProposta& proposta, QObject* parent)
    : QAbstractTableModel(parent), proposta_(proposta) {
    connect(&proposta, &ModeloProposta::recarregada, this, [this] { recarrega(); });
    connect(&proposta, &ModeloProposta::loteMudou, this, [this](size_t lote) { loteMudou(lote); });
}

QString ModeloLotes::titulo(Coluna coluna) {
    return kDefinicoes[coluna].textoTitulo();
}

int ModeloLotes::largura(Coluna coluna) {
    return kDefinicoes[coluna].largura;
}

int ModeloLotes::lotesDaProposta() const {
    // A closed proposal or an item process gives zero lots, so the grid shows no rows.
    return proposta_.aberta() && proposta_.cabecalho().porLote() ? int(proposta_.proposta().lotes.size()) : 0;
}

void ModeloLotes::recarrega() {
    // The same lots read again keep the cursor where it was.
    if (const int lotes = lotesDaProposta(); lotes != lotes_) {
        beginResetModel();
        lotes_ = lotes;
        endResetModel();
    } else if (lotes_ > 0) {
        emit dataChanged(index(0, 0), index(lotes_ - 1, kColunas - 1));
    }
}

void ModeloLotes::loteMudou(size_t lote) {
    // What a lot's items add up to: its total (with its colour and tip) and its discount.
    if (int(lote) < lotes_)
        for (const Coluna coluna : {TotalLote, PercDesc})
            emit dataChanged(index(int(lote), coluna), index(int(lote), coluna));
}

void ModeloLotes::defineCores(const QColor& leitura, const QColor& acimaReferencia) {
    corLeitura_ = leitura;
    corAcima_ = acimaReferencia;
}

int ModeloLotes::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : lotes_;
}

int ModeloLotes::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : kColunas;
}

QString ModeloLotes::texto(int l, Coluna coluna) const {
    // This is reached only from data(), after its check that the row is below lotes_.
    const LoteArmazenado& lote = proposta_.proposta().lotes[size_t(l)];
    const ValoresLote& valores = proposta_.valoresLote(size_t(l));
    switch (coluna) {
    case NroLote:
        return QString::number(lote.nroLote);
    case DescLote:
        return lote.descLote;
    case TotalLote:
        // A lot without a total hands nullopt to the format rather than zero.
        return kDefinicoes[coluna].formata(valores.total ? std::optional(valores.total->paraDouble())
                                                         : std::nullopt);
    case TipoProp:
        return valores.tipoProp;
    case VlrRef:
        return kDefinicoes[coluna].formata(lote.vlrRef);
    case PercDesc:
        return kDefinicoes[coluna].formata(valores.desconto);
    case TipoCota:
        return valores.tipoCota;
    case VlrReadequa:
        return kDefinicoes[coluna].formata(lote.vlrReadequa);
    default:
        return {};
    }
}

QVariant ModeloLotes::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= lotes_)
        return {};
    const auto coluna = Coluna(indice.column());
    // Only the total column of a lot above its reference is flagged; the flag drives both the
    // background and the tooltip.
    const bool acima = coluna == TotalLote && proposta_.valoresLote(size_t(indice.row())).acimaReferencia;
    switch (papel) {
    case Qt::DisplayRole:
        return texto(indice.row(), coluna);
    case Qt::TextAlignmentRole:
        if (coluna == NroLote)
            return int(Qt::AlignCenter);
        return int((kDefinicoes[coluna].numerica() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (acima)
            return corAcima_;
        // An unset read-only colour returns an empty QVariant, so the view's own background shows.
        return corLeitura_.isValid() ? QVariant(corLeitura_) : QVariant();
    case Qt::ToolTipRole:
        return acima ? QVariant(ModeloProdutos::kDicaAcimaReferencia) : QVariant();
    default:
        return {};
    }
}

QVariant ModeloLotes::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    // Only horizontal display titles come from the definitions; every other request falls to the
    // base class.
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < kColunas)
        return titulo(Coluna(secao));
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

Qt::ItemFlags ModeloLotes::flags(const QModelIndex& indice) const {
    if (!indice.isValid())
        return Qt::NoItemFlags;
    // There is no edit flag, so the view never opens an editor on a lot.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
