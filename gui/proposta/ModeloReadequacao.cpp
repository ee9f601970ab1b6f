#include "gui/proposta/ModeloReadequacao.h"

#include "core/Arredondamento.h"
#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "core/NumeroDigitado.h"
#include "gui/proposta/DefinicaoColuna.h"
#include "services/EdicaoReadequacao.h"

#include <array>

namespace {

const std::array<DefinicaoColuna, ModeloReadequacao::kColunas> kDefinicoes = {{
    {"Seq.", 4, ""},
    {"Cód. Produto", 10, ""},
    {"Produto", 65, ""},
    {"Quantidade", 10, "###,###,##0.0000"},
    {"Valor unitário", 10, "###,###,##0.0000"},
    {"Valor Total", 16, "###,###,##0.0000"},
}};

} // namespace

const QString ModeloReadequacao::kItemForaDaProposta = QStringLiteral("(item fora da proposta)");
const QString ModeloReadequacao::kDicaItemForaDaProposta =
    QStringLiteral("O pedido de readequação traz este item, que não está na proposta: digite o valor "
                   "unitário dele também, pois ele entra na soma do lote e na resposta.");

ModeloReadequacao::ModeloReadequacao(const QSqlDatabase& db, QObject* parent)
    : QAbstractTableModel(parent), db_(db) {}

QString ModeloReadequacao::titulo(Coluna coluna) {
    return kDefinicoes[coluna].textoTitulo();
}

int ModeloReadequacao::largura(Coluna coluna) {
    return kDefinicoes[coluna].largura;
}

void ModeloReadequacao::mostra(const std::optional<ChaveProposta>& chave, int nroLote) {
    const bool eraPendente = pendente_.has_value();
    beginResetModel();
    chave_ = chave;
    nroLote_ = nroLote;
    todas_ = chave ? LinhasReadequacao(db_, *chave, nroLote) : std::vector<LinhaReadequacao>{};
    pendente_.reset();
    filtro_.clear();
    refiltra();
    endResetModel();
    if (eraPendente)
        emit pendenciaMudou();
}

void ModeloReadequacao::filtra(const QString& texto) {
    const bool eraPendente = pendente_.has_value();
    beginResetModel();
    filtro_ = texto.trimmed();
    pendente_.reset();
    refiltra();
    endResetModel();
    if (eraPendente)
        emit pendenciaMudou();
}

void ModeloReadequacao::refiltra() {
    visiveis_.clear();
    for (size_t i = 0; i < todas_.size(); ++i)
        if (filtro_.isEmpty() || todas_[i].descProduto.contains(filtro_, Qt::CaseInsensitive))
            visiveis_.push_back(i);
}

int ModeloReadequacao::procura(const QString& texto, int depois) const {
    const QString procurado = texto.trimmed();
    const int n = rowCount();
    if (procurado.isEmpty() || n == 0)
        return -1;
    for (int passo = 1; passo <= n; ++passo) {
        const int row = ((depois + passo) % n + n) % n;
        const LinhaReadequacao& l = linha(row);
        if (QString::number(l.seq) == procurado || QString::number(l.codProduto) == procurado ||
            l.descProduto.contains(procurado, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

void ModeloReadequacao::posta() {
    if (!pendente_ || !chave_)
        return;
    const Pendente p = *pendente_;
    if (!p.digitado.isEmpty())
        LeNumeroDigitado(p.digitado); // refuses with the reader's own message
    LinhaReadequacao& l = todas_[p.linha];
    GravaValorUnitario(db_, *chave_, l.nroLote, l.seq, p.valor, l.codProduto);
    l.vlrUnit = p.valor;
    pendente_.reset();
    mudaLinha(p.linha);
    emit pendenciaMudou();
    emit gravado();
}

void ModeloReadequacao::cancela() {
    if (!pendente_)
        return;
    const size_t l = pendente_->linha;
    pendente_.reset();
    mudaLinha(l);
    emit pendenciaMudou();
}

void ModeloReadequacao::defineCores(const QColor& editavel, const QColor& leitura) {
    corEditavel_ = editavel;
    corLeitura_ = leitura;
}

int ModeloReadequacao::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : int(visiveis_.size());
}

int ModeloReadequacao::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : kColunas;
}

std::optional<double> ModeloReadequacao::valorUnitario(int row) const {
    if (pendente_ && pendente_->linha == visiveis_[size_t(row)])
        return pendente_->valor;
    return linha(row).vlrUnit;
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
        if (pendente_ && pendente_->linha == visiveis_[size_t(row)] && !pendente_->digitado.isEmpty())
            return pendente_->digitado;
        return kDefinicoes[coluna].formata(valor);
    case VlrTotalItem:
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
        if (coluna == VlrUnit) {
            if (pendente_ && pendente_->linha == visiveis_[size_t(row)] && !pendente_->digitado.isEmpty())
                return pendente_->digitado;
            const std::optional<double> v = valorUnitario(row);
            return v ? FormataNumero(*v, QStringLiteral("0.0000")) : QString();
        }
        return texto(row, coluna);
    case Qt::TextAlignmentRole:
        if (coluna == Seq)
            return int(Qt::AlignCenter);
        return int((kDefinicoes[coluna].numerica() || coluna == CodProduto ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return coluna == VlrUnit ? corEditavel_ : corLeitura_;
    case Qt::ToolTipRole:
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
    if (indice.column() == VlrUnit)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloReadequacao::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    if (papel != Qt::EditRole || !indice.isValid() || indice.column() != VlrUnit ||
        indice.row() >= rowCount())
        return false;
    const size_t l = visiveis_[size_t(indice.row())];
    // One line is typed at a time: the grid saves it before the cursor leaves it.
    if (pendente_ && pendente_->linha != l)
        return false;
    Pendente p{l, todas_[l].vlrUnit, {}};
    const QString texto = valor.toString();
    try {
        p.valor = LeNumeroDigitado(texto);
    } catch (const Erro&) {
        p.digitado = texto.trimmed();
    }
    const bool eraPendente = pendente_.has_value();
    if (p.digitado.isEmpty() && p.valor == todas_[l].vlrUnit)
        pendente_.reset();
    else
        pendente_ = p;
    mudaLinha(l);
    if (eraPendente != pendente_.has_value())
        emit pendenciaMudou();
    return true;
}

void ModeloReadequacao::mudaLinha(size_t l) {
    for (size_t row = 0; row < visiveis_.size(); ++row)
        if (visiveis_[row] == l)
            emit dataChanged(index(int(row), 0), index(int(row), kColunas - 1));
}
