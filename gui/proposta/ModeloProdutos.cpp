#include "gui/proposta/ModeloProdutos.h"

#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "core/NumeroDigitado.h"
#include "gui/proposta/DefinicaoColuna.h"
#include "services/RegrasEdicao.h"

#include <array>

namespace {

const std::array<DefinicaoColuna, ModeloProdutos::kColunas> kDefinicoes = {{
    {"Seq.", 7, ""},
    {"Produto", 55, ""},
    {"Und. Medida", 15, ""},
    {"Tipo da Cota", 14, ""},
    {"Cota", 8, "0.00%"},
    {"Qtde.", 13, "###,###,##0.0000"},
    {"Tipo Prop.", 10, ""},
    {"Vlr. Unitário", 12, "###,###,##0.0000"},
    {"% Desconto", 10, "##0.00"},
    {"Total", 14, "###,###,###,##0.0000"},
    {"Vlr. Referência", 13, "###,###,##0.0000"},
    {"Ref. Total", 13, "###,###,##0.0000"},
    {"Cód. GGREM", 15, ""},
    {"Marca", 33, ""},
}};

} // namespace

const QString ModeloProdutos::kDicaAcimaReferencia = QStringLiteral("Valor acima do valor de referência");

ModeloProdutos::ModeloProdutos(ModeloProposta& proposta, QObject* parent)
    : QAbstractTableModel(parent), proposta_(proposta) {}

QString ModeloProdutos::titulo(Coluna coluna) {
    return kDefinicoes[coluna].textoTitulo();
}

int ModeloProdutos::largura(Coluna coluna) {
    return kDefinicoes[coluna].largura;
}

void ModeloProdutos::mostra(std::vector<size_t> itens) {
    beginResetModel();
    linhas_ = std::move(itens);
    const bool eraPendente = pendente_.has_value();
    pendente_.reset();
    endResetModel();
    if (eraPendente)
        emit pendenciaMudou();
}

int ModeloProdutos::linhaDoItem(size_t item) const {
    for (size_t l = 0; l < linhas_.size(); ++l)
        if (linhas_[l] == item)
            return int(l);
    return -1;
}

std::optional<size_t> ModeloProdutos::itemPendente() const {
    if (!pendente_)
        return std::nullopt;
    return pendente_->item;
}

const ModeloProdutos::Pendente* ModeloProdutos::pendente(size_t item) const {
    return pendente_ && pendente_->item == item ? &*pendente_ : nullptr;
}

ItemArmazenado ModeloProdutos::itemEfetivo(size_t i) const {
    ItemArmazenado item = proposta_.itens()[i];
    if (const Pendente* p = pendente(i)) {
        item.vlrUnt = p->edicao.preco ? std::optional(Dinheiro::deDouble(*p->edicao.preco)) : std::nullopt;
        item.itePercDesc = p->edicao.desconto;
        item.marca = p->edicao.marca;
        item.codGgrem = p->edicao.codGgrem;
    }
    return item;
}

void ModeloProdutos::posta() {
    if (!pendente_)
        return;
    const Pendente p = *pendente_;
    // A number that could not be read refuses the save with the reader's own message.
    for (const QString& digitado : {p.precoDigitado, p.descontoDigitado})
        if (!digitado.isEmpty())
            LeNumeroDigitado(digitado);
    proposta_.grava(p.item, p.edicao);
    pendente_.reset();
    if (const int linha = linhaDoItem(p.item); linha >= 0)
        mudaLinha(linha);
    emit pendenciaMudou();
    emit gravado(p.item);
}

void ModeloProdutos::cancela() {
    if (!pendente_)
        return;
    const size_t item = pendente_->item;
    pendente_.reset();
    if (const int linha = linhaDoItem(item); linha >= 0)
        mudaLinha(linha);
    emit pendenciaMudou();
}

bool ModeloProdutos::editavel(int linha, Coluna coluna) const {
    switch (coluna) {
    case CodGgrem:
    case ProdutoMarca:
        return true;
    case VlrUnt:
        return EdicaoPermitida(proposta_.cabecalho(), proposta_.itens()[item(linha)]).preco;
    case PercDesc:
        return EdicaoPermitida(proposta_.cabecalho(), proposta_.itens()[item(linha)]).desconto;
    default:
        return false;
    }
}

ModeloProdutos::Coluna ModeloProdutos::colunaDeValor(int linha) const {
    if (!editavel(linha, VlrUnt) && editavel(linha, PercDesc))
        return PercDesc;
    return VlrUnt;
}

void ModeloProdutos::defineCores(const QColor& editavel, const QColor& leitura,
                                 const QColor& acimaReferencia) {
    corEditavel_ = editavel;
    corLeitura_ = leitura;
    corAcima_ = acimaReferencia;
}

int ModeloProdutos::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : int(linhas_.size());
}

int ModeloProdutos::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : kColunas;
}

QString ModeloProdutos::texto(int linha, Coluna coluna) const {
    const size_t i = item(linha);
    const Pendente* p = pendente(i);
    if (p && coluna == VlrUnt && !p->precoDigitado.isEmpty())
        return p->precoDigitado;
    if (p && coluna == PercDesc && !p->descontoDigitado.isEmpty())
        return p->descontoDigitado;
    const ItemArmazenado item = itemEfetivo(i);
    switch (coluna) {
    case DescProduto:
        return item.descProduto;
    case UndDesc:
        return item.undDesc;
    case CotaProduto:
        return kDefinicoes[coluna].formata(item.cotaProduto);
    case Qtde:
        return kDefinicoes[coluna].formata(item.qtde);
    case VlrUnt:
        return kDefinicoes[coluna].formata(item.vlrUnt ? std::optional(item.vlrUnt->paraDouble())
                                                       : std::nullopt);
    case PercDesc:
        return kDefinicoes[coluna].formata(item.itePercDesc);
    case VlrRef:
        return kDefinicoes[coluna].formata(item.ipVlrRef);
    case CodGgrem:
        return item.codGgrem;
    case ProdutoMarca:
        return item.marca;
    default:
        break;
    }
    const ValoresItem valores = CalculaItem(proposta_.cabecalho(), item);
    switch (coluna) {
    case SeqItem:
        return valores.seqItem;
    case TipoCotaDescr:
        return valores.cota.descricao;
    case TipoProp:
        return valores.tipoProp;
    case Total:
        return kDefinicoes[coluna].formata(valores.total ? std::optional(valores.total->paraDouble())
                                                         : std::nullopt);
    case RefTotal:
        return kDefinicoes[coluna].formata(valores.referenciaTotal);
    default:
        return {};
    }
}

QVariant ModeloProdutos::fundo(int linha, Coluna coluna) const {
    const size_t i = item(linha);
    const CabecalhoProposta& cabecalho = proposta_.cabecalho();
    if (coluna == VlrUnt && CalculaItem(cabecalho, itemEfetivo(i)).acimaReferencia)
        return corAcima_;
    bool branco = coluna == VlrUnt || coluna == PercDesc || coluna == CodGgrem || coluna == ProdutoMarca;
    if (cabecalho.maiorDesconto() && (coluna == VlrUnt || coluna == PercDesc)) {
        // Offered as a discount (1): the price is derived, so it is the grey one.
        const bool porDesconto = proposta_.itens()[i].ipTipoProp == 1;
        branco = (coluna == PercDesc) == porDesconto;
    }
    return branco ? corEditavel_ : corLeitura_;
}

QVariant ModeloProdutos::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const int linha = indice.row();
    const auto coluna = Coluna(indice.column());
    switch (papel) {
    case Qt::DisplayRole:
        return texto(linha, coluna);
    case Qt::EditRole:
        if (coluna == VlrUnt || coluna == PercDesc) {
            // Numeric cells say so, for the decimal separator key.
            const ItemArmazenado item = itemEfetivo(this->item(linha));
            const std::optional<double> v = coluna == PercDesc ? item.itePercDesc
                                            : item.vlrUnt      ? std::optional(item.vlrUnt->paraDouble())
                                                               : std::nullopt;
            return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>());
        }
        return texto(linha, coluna);
    case kTextoEdicaoRole: {
        const Pendente* p = pendente(item(linha));
        if (coluna == VlrUnt || coluna == PercDesc) {
            if (p && coluna == VlrUnt && !p->precoDigitado.isEmpty())
                return p->precoDigitado;
            if (p && coluna == PercDesc && !p->descontoDigitado.isEmpty())
                return p->descontoDigitado;
            const QVariant v = data(indice, Qt::EditRole);
            if (v.isNull() || !v.isValid())
                return QString();
            return FormataNumero(v.toDouble(),
                                 coluna == VlrUnt ? QStringLiteral("0.0000") : QStringLiteral("0.00"));
        }
        return texto(linha, coluna);
    }
    case Qt::TextAlignmentRole:
        if (coluna == SeqItem)
            return int(Qt::AlignCenter);
        return int((kDefinicoes[coluna].numerica() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return fundo(linha, coluna);
    case Qt::ToolTipRole:
        if (coluna == VlrUnt && CalculaItem(proposta_.cabecalho(), itemEfetivo(item(linha))).acimaReferencia)
            return kDicaAcimaReferencia;
        // The long texts whole, when the column cuts them.
        if (coluna == DescProduto || coluna == ProdutoMarca)
            return texto(linha, coluna);
        return {};
    default:
        return {};
    }
}

QVariant ModeloProdutos::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= kColunas)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return titulo(Coluna(secao));
    return {};
}

Qt::ItemFlags ModeloProdutos::flags(const QModelIndex& indice) const {
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (editavel(indice.row(), Coluna(indice.column())))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloProdutos::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    if (papel != Qt::EditRole || !indice.isValid())
        return false;
    const int linha = indice.row();
    const auto coluna = Coluna(indice.column());
    if (!editavel(linha, coluna))
        return false;
    const size_t i = item(linha);
    // One item is typed at a time: the grid saves it before the cursor leaves it.
    if (pendente_ && pendente_->item != i)
        return false;
    Pendente p = pendente_ ? *pendente_ : Pendente{i, proposta_.edicao(i), {}, {}};
    const QString texto = valor.toString();
    if (coluna == VlrUnt || coluna == PercDesc) {
        QString& digitado = coluna == VlrUnt ? p.precoDigitado : p.descontoDigitado;
        try {
            const std::optional<double> numero = LeNumeroDigitado(texto);
            digitado.clear();
            if (coluna == VlrUnt)
                proposta_.digitaPreco(i, p.edicao, numero);
            else
                proposta_.digitaDesconto(i, p.edicao, numero);
        } catch (const Erro&) {
            digitado = texto.trimmed();
        }
    } else if (coluna == CodGgrem) {
        p.edicao.codGgrem = texto;
    } else {
        p.edicao.marca = texto;
    }
    const bool eraPendente = pendente_.has_value();
    if (p.edicao == proposta_.edicao(i) && p.precoDigitado.isEmpty() && p.descontoDigitado.isEmpty())
        pendente_.reset();
    else
        pendente_ = p;
    mudaLinha(linha);
    if (eraPendente != pendente_.has_value())
        emit pendenciaMudou();
    return true;
}

void ModeloProdutos::mudaLinha(int linha) {
    emit dataChanged(index(linha, 0), index(linha, kColunas - 1));
}
