/*
 * Backs the readjustment grid with the document's readjustment lines of one lot. linhas_ maps each
 * grid row to an index into ModeloProposta::linhasReadequacao(), and pendente_ holds what is typed
 * on a single line. setData reads the typed unit value into pendente_, and data and texto show
 * that pending value over the stored one. posta hands it to the document's gravaValorReadequacao,
 * and cancela drops it. The document drives the rest: recarregada rebuilds the rows and drops
 * anything pending, and linhaReadequacaoMudou either drops the pending entry of that line or
 * repaints its value cells.
 */
#include "gui/proposta/ModeloReadequacao.h"

#include "core/Arredondamento.h"
#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "core/NumeroDigitado.h"
#include "gui/proposta/DefinicaoColuna.h"
#include "services/ModeloProposta.h"

#include <array>

namespace {

// One entry per Coluna, in enum order, indexed by the column: the title, the width in characters
// and the number mask used by formata.
const std::array<DefinicaoColuna, ModeloReadequacao::kColunas> kDefinicoes = {{
    {"Seq.", 4, ""},
    {"Cód. Produto", 10, ""},
    {"Produto", 65, ""},
    {"Quantidade", 10, "###,###,##0.0000"},
    {"Valor unitário", 10, "###,###,##0.0000"},
    {"Valor Total", 16, "###,###,##0.0000"},
}};

} // namespace

// Shown in place of the product text when the line's itemNaProposta is false; the tip below goes
// with it on DescProduto.
const QString ModeloReadequacao::kItemForaDaProposta = QStringLiteral("(item fora da proposta)");
const QString ModeloReadequacao::kDicaItemForaDaProposta =
    QStringLiteral("O pedido de readequação traz este item, que não está na proposta: digite o valor "
                   "unitário dele também, pois ele entra na soma do lote e na resposta.");

ModeloReadequacao::ModeloReadequacao(ModeloProposta& proposta, QObject* parent)
    : ModeloDigitavel(parent), proposta_(proposta) {
    // A reload can change or drop lines, so the rows are rebuilt and any pending entry is
    // discarded rather than kept against old indexes.
    connect(&proposta, &ModeloProposta::recarregada, this, [this] { recarrega(); });
    // The signal carries the line's index in the document, not a grid row; linhaMudou and
    // mudaValor map it to a row.
    connect(&proposta, &ModeloProposta::linhaReadequacaoMudou, this,
            [this](size_t linha) { linhaMudou(linha); });
}

QString ModeloReadequacao::titulo(Coluna coluna) {
    return kDefinicoes[coluna].textoTitulo();
}

int ModeloReadequacao::largura(Coluna coluna) {
    return kDefinicoes[coluna].largura;
}

// The lot is stored before the reload because recarrega filters on nroLote_, and every later
// recarregada keeps showing this lot.
void ModeloReadequacao::mostraLote(int nroLote) {
    nroLote_ = nroLote;
    recarrega();
}

void ModeloReadequacao::recarrega() {
    beginResetModel();
    linhas_.clear();
    const std::vector<LinhaReadequacao>& todas = proposta_.linhasReadequacao();
    // The nroLote_ > 0 test makes lot 0 or below show no lines; otherwise lines keep the
    // document's order. Example: lines of lots 2, 1, 2 with nroLote_ 2 give linhas_ {0, 2}.
    for (size_t l = 0; l < todas.size() && nroLote_ > 0; ++l)
        if (todas[l].nroLote == nroLote_)
            linhas_.push_back(l);
    // The discard happens inside the reset, and pendenciaMudou goes out only after endResetModel
    // and only if something was pending, so listeners already see the new rows.
    const bool pendia = pendente_.descarta().has_value();
    endResetModel();
    if (pendia)
        emit pendenciaMudou();
}

// row must be a valid grid row: naProposta indexes linhas_ without a check.
const LinhaReadequacao& ModeloReadequacao::linha(int row) const {
    return proposta_.linhasReadequacao()[naProposta(row)];
}

// The text is trimmed, and an empty one never matches. SEQ and product code must match whole, so
// "12" finds SEQ 12 but not 112. The product text matches any part, ignoring case, so "paraf"
// finds "Parafuso 10mm".
bool ModeloReadequacao::encontra(int row, const QString& texto) const {
    const QString procurado = texto.trimmed();
    const LinhaReadequacao& l = linha(row);
    return !procurado.isEmpty() &&
           (QString::number(l.seq) == procurado || QString::number(l.codProduto) == procurado ||
            l.descProduto.contains(procurado, Qt::CaseInsensitive));
}

// The line's state before typing: its stored unit value and no raw text. setData gives it to
// pendente_ alongside what is typed.
ModeloReadequacao::Digitado ModeloReadequacao::armazenado(size_t linha) const {
    return {proposta_.linhasReadequacao()[linha].vlrUnit, {}};
}

void ModeloReadequacao::posta() {
    const std::optional<size_t> linha = pendente_.linha();
    if (!linha)
        return;
    // A copy is taken, so the values stay valid even if the pending entry is dropped while the
    // document saves.
    const Digitado d = *pendente_.em(*linha);
    // An empty text means the typed value was read as a number. Otherwise the save stops here,
    // before the document is touched, and the entry stays as typed.
    if (!d.digitado.isEmpty())
        LeNumeroDigitado(d.digitado); // refuses with the reader's own message
    // posta itself never drops the pending entry: a refusal thrown here leaves it pending, and it
    // goes only through cancela, for example from linhaMudou when the document reports this line.
    proposta_.gravaValorReadequacao(*linha, d.valor);
}

// A change reported on the pending line drops what was typed, so the document's value shows. Any
// other line just has its value and total repainted.
void ModeloReadequacao::linhaMudou(size_t linha) {
    if (pendente_.linha() == linha)
        cancela();
    else
        mudaValor(linha);
}

// Does nothing when no line is pending; otherwise it repaints the line, now showing its stored
// value, and announces the change in pendency.
void ModeloReadequacao::cancela() {
    if (const std::optional<size_t> linha = pendente_.descarta()) {
        mudaValor(*linha);
        emit pendenciaMudou();
    }
}

void ModeloReadequacao::defineCores(const QColor& editavel, const QColor& leitura) {
    corEditavel_ = editavel;
    corLeitura_ = leitura;
}

int ModeloReadequacao::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : int(linhas_.size());
}

int ModeloReadequacao::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : kColunas;
}

// The pending value wins over the stored one. Either may be empty, for instance when the typed
// text was not a number and the line had no stored value.
std::optional<double> ModeloReadequacao::valorUnitario(int row) const {
    if (const Digitado* d = pendente_.em(naProposta(row)))
        return d->valor;
    return linha(row).vlrUnit;
}

// Empty when the line is not pending or its typed value was read as a number.
QString ModeloReadequacao::digitado(int row) const {
    const Digitado* d = pendente_.em(naProposta(row));
    return d ? d->digitado : QString();
}

QString ModeloReadequacao::texto(int row, Coluna coluna) const {
    const LinhaReadequacao& l = linha(row);
    const std::optional<double> valor = valorUnitario(row);
    switch (coluna) {
    case Seq:
        return QString::number(l.seq);
    case CodProduto:
        return QString::number(l.codProduto);
    case DescProduto:
        return l.itemNaProposta ? l.descProduto : kItemForaDaProposta;
    case Qtde:
        return kDefinicoes[coluna].formata(l.qtde);
    case VlrUnit:
        // Text that could not be read is shown as typed instead of the formatted value.
        if (const QString texto = digitado(row); !texto.isEmpty())
            return texto;
        return kDefinicoes[coluna].formata(valor);
    case VlrTotalItem:
        // Needs both quantity and unit value. The product is rounded to four decimals before
        // formatting: 3 × 0.25 gives 0.75, shown through the column's four-decimal mask.
        if (!l.qtde || !valor)
            return {};
        return kDefinicoes[coluna].formata(ArredondaDecimais(4, *l.qtde * *valor));
    default:
        return {};
    }
}

QVariant ModeloReadequacao::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const int row = indice.row();
    const auto coluna = Coluna(indice.column());
    switch (papel) {
    case Qt::DisplayRole:
        return texto(row, coluna);
    case Qt::EditRole:
        if (coluna == VlrUnit) {
            // The cell says it holds a number, for the decimal separator key.
            const std::optional<double> v = valorUnitario(row);
            return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>());
        }
        return texto(row, coluna);
    case kTextoEdicaoRole:
        // The editor starts from the raw typed text if there is any, else from the value with four
        // plain decimals and no grouping, else from empty.
        if (coluna == VlrUnit) {
            if (const QString texto = digitado(row); !texto.isEmpty())
                return texto;
            const std::optional<double> v = valorUnitario(row);
            return v ? FormataNumero(*v, QStringLiteral("0.0000")) : QString();
        }
        return texto(row, coluna);
    case kTextoFiltroRole:
        // The filter looks only at the product text, even for a line outside the proposal.
        return linha(row).descProduto;
    case Qt::TextAlignmentRole:
        if (coluna == Seq)
            return int(Qt::AlignCenter);
        // Seq is centered; the numeric columns and the product code are right aligned, and the
        // rest left aligned.
        return int((kDefinicoes[coluna].numerica() || coluna == CodProduto ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return coluna == VlrUnit ? corEditavel_ : corLeitura_;
    case Qt::ToolTipRole:
        // Only the product column has a tip: the full text, or the explanation for a line the
        // proposal lacks.
        if (coluna != DescProduto)
            return {};
        return linha(row).itemNaProposta ? texto(row, coluna) : kDicaItemForaDaProposta;
    default:
        return {};
    }
}

QVariant ModeloReadequacao::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < kColunas)
        return titulo(Coluna(secao));
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

Qt::ItemFlags ModeloReadequacao::flags(const QModelIndex& indice) const {
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // The unit value is the only editable cell.
    if (indice.column() == VlrUnit)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloReadequacao::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    // The row bound check keeps naProposta from indexing past linhas_.
    if (papel != Qt::EditRole || !indice.isValid() || indice.column() != VlrUnit ||
        indice.row() >= rowCount())
        return false;
    const size_t l = naProposta(indice.row());
    // One line is typed at a time: the grid saves it before the cursor leaves it.
    if (!pendente_.edita(l, armazenado(l)))
        return false;
    // What is typed replaces the whole value.
    Digitado d;
    const QString texto = valor.toString();
    try {
        d.valor = LeNumeroDigitado(texto);
    } catch (const Erro&) {
        // A number that cannot be read keeps the line's stored value plus the trimmed text. The
        // grid then shows the text, and posta refuses it later.
        d.valor = proposta_.linhasReadequacao()[l].vlrUnit;
        d.digitado = texto.trimmed();
    }
    // pendenciaMudou is sent only when guarda reports a change, while the cells are repainted on
    // every accepted edit.
    const bool mudouPendencia = pendente_.guarda(l, d, armazenado(l));
    mudaValor(l);
    if (mudouPendencia)
        emit pendenciaMudou();
    return true;
}

// Every grid row is searched for the document line, so a line outside the shown lot repaints
// nothing. The range runs from VlrUnit to VlrTotalItem, the value and the total it drives.
void ModeloReadequacao::mudaValor(size_t linha) {
    for (size_t row = 0; row < linhas_.size(); ++row)
        if (linhas_[row] == linha)
            emit dataChanged(index(int(row), VlrUnit), index(int(row), VlrTotalItem));
}
