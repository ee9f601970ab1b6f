/*
 * Shows the items of the lot chosen, or every item of an item process, as rows the user types on.
 * linhas_ maps each row to an item index in proposta_. setData keeps typing in a LinhaPendente of
 * Digitado, so itemEfetivo is the stored item overlaid with the pending edit, and every displayed
 * and computed value follows it. posta hands the edit to proposta_.grava and cancela drops it. The
 * proposal's recarregada and itemGravado signals and the suggestions' mudaram drive resets and
 * repaints.
 */
#include "gui/proposta/ModeloProdutos.h"

#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "core/NumeroDigitado.h"
#include "gui/proposta/DefinicaoColuna.h"
#include "services/RegrasEdicao.h"

#include <array>

namespace {

// There is one definition per Coluna value, in enum order: title, width in characters, and number
// format (empty for text columns).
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
    {"Sugestão", 30, ""},
    {"Vlr. Referência", 13, "###,###,##0.0000"},
    {"Ref. Total", 13, "###,###,##0.0000"},
    {"Cód. GGREM", 15, ""},
    {"Marca", 33, ""},
}};

} // namespace

const QString ModeloProdutos::kDicaAcimaReferencia = QStringLiteral("Valor acima do valor de referência");

ModeloProdutos::ModeloProdutos(ModeloProposta& proposta, QObject* parent)
    : ModeloDigitavel(parent), proposta_(proposta) {
    connect(&proposta, &ModeloProposta::recarregada, this, [this] { recarrega(); });
    connect(&proposta, &ModeloProposta::itemGravado, this, [this](size_t item) { itemGravado(item); });
}

QString ModeloProdutos::titulo(Coluna coluna) {
    return kDefinicoes[coluna].textoTitulo();
}

int ModeloProdutos::largura(Coluna coluna) {
    return kDefinicoes[coluna].largura;
}

std::vector<size_t> ModeloProdutos::itensDoLote() const {
    std::vector<size_t> itens;
    if (!proposta_.aberta())
        return itens;
    // A lot process takes the items of lote_, or none when lote_ is negative or past the last lot.
    // An item process takes every item, 0 to n-1 in order. Anything else, or a closed proposal,
    // gives an empty list.
    if (proposta_.cabecalho().porLote()) {
        if (lote_ >= 0 && size_t(lote_) < proposta_.proposta().lotes.size())
            itens = proposta_.itensDoLote(size_t(lote_));
    } else if (proposta_.cabecalho().porItem()) {
        itens.resize(proposta_.itens().size());
        for (size_t i = 0; i < itens.size(); ++i)
            itens[i] = i;
    }
    return itens;
}

void ModeloProdutos::mostraLote(int lote) {
    lote_ = lote;
    // Changing the lot reloads the rows, which also drops any pending typing.
    recarrega();
}

void ModeloProdutos::recarrega() {
    beginResetModel();
    linhas_ = itensDoLote();
    // The pending edit is dropped inside the reset, since its row may no longer exist or hold the
    // same item. pendenciaMudou follows endResetModel, and only when something was pending.
    const bool pendia = pendente_.descarta().has_value();
    endResetModel();
    if (pendia)
        emit pendenciaMudou();
}

int ModeloProdutos::linhaDoItem(size_t item) const {
    // This is a linear search; -1 means the item is not among the rows shown.
    for (size_t l = 0; l < linhas_.size(); ++l)
        if (linhas_[l] == item)
            return int(l);
    return -1;
}

ItemArmazenado ModeloProdutos::itemEfetivo(size_t i) const {
    ItemArmazenado item = proposta_.itens()[i];
    // Only price (converted to Dinheiro), discount, brand and GGREM code are overlaid; every other
    // field stays as stored.
    if (const Digitado* d = pendente_.em(i)) {
        item.vlrUnt = d->edicao.preco ? std::optional(Dinheiro::deDouble(*d->edicao.preco)) : std::nullopt;
        item.itePercDesc = d->edicao.desconto;
        item.marca = d->edicao.marca;
        item.codGgrem = d->edicao.codGgrem;
    }
    return item;
}

void ModeloProdutos::posta() {
    const std::optional<size_t> item = pendente_.linha();
    if (!item)
        return;
    // The edit is taken by value before grava, since a saved item may come back through
    // itemGravado and cancel the pending row.
    const Digitado d = *pendente_.em(*item);
    // A number that could not be read refuses the save with the reader's own message.
    for (const QString& digitado : {d.precoDigitado, d.descontoDigitado})
        if (!digitado.isEmpty())
            LeNumeroDigitado(digitado);
    // If grava throws Erro, pendente_ is left untouched, so the row stays as typed.
    proposta_.grava(*item, d.edicao);
    // An item that comes back to what is stored is not written, and so not told.
    if (pendente_.linha())
        cancela();
}

void ModeloProdutos::itemGravado(size_t item) {
    // When the saved item is the pending one, cancela drops the typing and repaints it; any other
    // item only repaints its values.
    if (pendente_.linha() == item)
        cancela();
    else
        mudaValores(item);
}

void ModeloProdutos::cancela() {
    // descarta returns a row only when one was pending, so cancelling with nothing pending emits
    // nothing.
    if (const std::optional<size_t> item = pendente_.descarta()) {
        mudaValores(*item);
        emit pendenciaMudou();
    }
}

bool ModeloProdutos::editavel(int linha, Coluna coluna) const {
    switch (coluna) {
    case CodGgrem:
    case ProdutoMarca:
        return true;
    case VlrUnt:
        // EdicaoPermitida decides price and discount for the row's item under the header; GGREM
        // code and brand are always editable, and the other columns never are.
        return EdicaoPermitida(proposta_.cabecalho(), proposta_.itens()[item(linha)]).preco;
    case PercDesc:
        return EdicaoPermitida(proposta_.cabecalho(), proposta_.itens()[item(linha)]).desconto;
    default:
        return false;
    }
}

ModeloProdutos::Coluna ModeloProdutos::colunaDeValor(int linha) const {
    // Example: an item with a closed price and an open discount gets PercDesc; every other case
    // gets VlrUnt.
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

void ModeloProdutos::defineSugestoes(const SugestoesProposta* sugestoes) {
    sugestoes_ = sugestoes;
    // When the suggestions change, the whole Sugestao column is repainted, rows 0 to rowCount-1;
    // with no rows, nothing is emitted.
    connect(sugestoes, &SugestoesProposta::mudaram, this, [this] {
        if (!linhas_.empty())
            emit dataChanged(index(0, Sugestao), index(rowCount() - 1, Sugestao));
    });
}

// The price the suggestion gives the item (derived from its discount in a process judged by the
// largest discount), and the brand.
QString ModeloProdutos::textoSugestao(size_t item) const {
    // With no suggestions object, or no suggestion for the item, the cell is empty.
    const SugestaoPreco* s = sugestoes_ ? sugestoes_->doItem(item) : nullptr;
    if (!s)
        return {};
    // The suggested price uses the unit price format and is joined to the brand with a middle dot
    // when a brand exists.
    const QString preco = kDefinicoes[VlrUnt].formata(sugestoes_->edicao(*s).preco);
    return s->marca.isEmpty() ? preco : preco + QStringLiteral(" · ") + s->marca;
}

// Where the suggestion comes from and how it matched.
QString ModeloProdutos::dicaSugestao(size_t item) const {
    const SugestaoPreco* s = sugestoes_ ? sugestoes_->doItem(item) : nullptr;
    if (!s)
        return {};
    // The first lines give the process and entity, then the price's date (or a placeholder when it
    // is invalid) with how it matched. After them come the discount when there is one, the
    // above-reference warning, and the F7 hint.
    QStringList linhas{
        QStringLiteral("Processo %1/%2 - %3").arg(s->origem.ano).arg(s->origem.processo, s->entidade),
        QStringLiteral("Preço de %1 (%2)")
            .arg(s->data.isValid() ? s->data.toString(QStringLiteral("dd/MM/yyyy"))
                                   : QStringLiteral("data desconhecida"),
                 DescricaoCorrespondencia(s->correspondencia))};
    if (const std::optional<double> desconto = sugestoes_->edicao(*s).desconto)
        linhas << QStringLiteral("Desconto: %1%").arg(kDefinicoes[PercDesc].formata(desconto));
    if (sugestoes_->acimaReferencia(*s))
        linhas << kDicaAcimaReferencia;
    linhas << QStringLiteral("F7 usa a sugestão no item.");
    return linhas.join(u'\n');
}

int ModeloProdutos::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : int(linhas_.size());
}

int ModeloProdutos::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : kColunas;
}

QString ModeloProdutos::textoDigitado(size_t item, Coluna coluna) const {
    // Raw text is kept only for a number setData could not read. Other items and columns give an
    // empty text, so texto falls back to the value.
    const Digitado* d = pendente_.em(item);
    if (!d)
        return {};
    if (coluna == VlrUnt)
        return d->precoDigitado;
    if (coluna == PercDesc)
        return d->descontoDigitado;
    return {};
}

QString ModeloProdutos::texto(int linha, Coluna coluna) const {
    const size_t i = item(linha);
    // An unreadable typed number is shown exactly as typed, so the user can see and correct it.
    if (const QString digitado = textoDigitado(i, coluna); !digitado.isEmpty())
        return digitado;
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
    // Columns not read straight from the item are computed by CalculaItem from the header and the
    // effective item, so total and reference total follow the pending typing.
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
    case Sugestao:
        return textoSugestao(i);
    case RefTotal:
        return kDefinicoes[coluna].formata(valores.referenciaTotal);
    default:
        return {};
    }
}

QVariant ModeloProdutos::fundo(int linha, Coluna coluna) const {
    const size_t i = item(linha);
    const CabecalhoProposta& cabecalho = proposta_.cabecalho();
    // The price cell takes the above-reference colour from the effective item, typing included.
    if (coluna == VlrUnt && CalculaItem(cabecalho, itemEfetivo(i)).acimaReferencia)
        return corAcima_;
    if (coluna == Sugestao) {
        const SugestaoPreco* s = sugestoes_ ? sugestoes_->doItem(i) : nullptr;
        return s && sugestoes_->acimaReferencia(*s) ? corAcima_ : corLeitura_;
    }
    // By default, the four typed columns are editable white and the rest read-only.
    bool branco = coluna == VlrUnt || coluna == PercDesc || coluna == CodGgrem || coluna == ProdutoMarca;
    if (cabecalho.maiorDesconto() && (coluna == VlrUnt || coluna == PercDesc)) {
        // Offered as a discount (1): the price is derived, so it is the grey one.
        const bool porDesconto = proposta_.itens()[i].ipTipoProp == 1;
        // In a largest-discount process only one of price and discount is white, decided by the
        // stored ipTipoProp. Example: an item offered by discount in column VlrUnt gives (false)
        // == true, which is false, so the price is grey.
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
            // With no number, this returns a null double variant rather than an invalid one, so
            // the editor still knows the cell is numeric.
            return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>());
        }
        return texto(linha, coluna);
    case kTextoEdicaoRole: {
        if (coluna == VlrUnt || coluna == PercDesc) {
            if (const QString digitado = textoDigitado(item(linha), coluna); !digitado.isEmpty())
                return digitado;
            // When there is no readable typed text, the number comes from EditRole, typing
            // included.
            const QVariant v = data(indice, Qt::EditRole);
            if (v.isNull() || !v.isValid())
                return QString();
            // The editor gets a plain pattern, four decimals for price and two for discount; an
            // empty cell gives an empty text.
            return FormataNumero(v.toDouble(),
                                 coluna == VlrUnt ? QStringLiteral("0.0000") : QStringLiteral("0.00"));
        }
        return texto(linha, coluna);
    }
    case kTextoFiltroRole:
        // Filtering reads the stored item's description, the text FiltroDescricao matches.
        return proposta_.itens()[item(linha)].descProduto;
    case Qt::TextAlignmentRole:
        if (coluna == SeqItem)
            return int(Qt::AlignCenter);
        return int((kDefinicoes[coluna].numerica() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return fundo(linha, coluna);
    case Qt::ToolTipRole:
        // The above-reference warning on the price takes precedence; the suggestion cell gets its
        // own tip.
        if (coluna == VlrUnt && CalculaItem(proposta_.cabecalho(), itemEfetivo(item(linha))).acimaReferencia)
            return kDicaAcimaReferencia;
        if (coluna == Sugestao)
            return dicaSugestao(item(linha));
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
    // Vertical headers and out-of-range sections go to the base class; other roles of horizontal
    // sections return nothing.
    return {};
}

Qt::ItemFlags ModeloProdutos::flags(const QModelIndex& indice) const {
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // The view opens an editor only where editavel allows.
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
    std::optional<Digitado> p = pendente_.edita(i, armazenado(i));
    // While another item is pending, the value is refused and the cell keeps its text.
    if (!p)
        return false;
    const QString texto = valor.toString();
    if (coluna == VlrUnt || coluna == PercDesc) {
        QString& digitado = coluna == VlrUnt ? p->precoDigitado : p->descontoDigitado;
        try {
            // A readable number clears any kept raw text and lets the proposal update the edit
            // from the price or discount. An unreadable one throws Erro, leaving the edit's
            // numbers as they were.
            const std::optional<double> numero = LeNumeroDigitado(texto);
            digitado.clear();
            if (coluna == VlrUnt)
                proposta_.digitaPreco(i, p->edicao, numero);
            else
                proposta_.digitaDesconto(i, p->edicao, numero);
        } catch (const Erro&) {
            // The text is kept trimmed so the cell shows it and posta refuses the save.
            digitado = texto.trimmed();
        }
    } else if (coluna == CodGgrem) {
        p->edicao.codGgrem = texto;
    } else {
        p->edicao.marca = texto;
    }
    // guarda compares the edit with the stored values. With a stored price of 10, typing 12 starts
    // the pending and typing 10 again ends it; both return true.
    const bool mudouPendencia = pendente_.guarda(i, std::move(*p), armazenado(i));
    // A price or a discount changes the other one and the total too.
    if (coluna == VlrUnt || coluna == PercDesc)
        mudaCelulas(i, VlrUnt, Total);
    else
        mudaCelulas(i, coluna, coluna);
    // The signal follows the repaint, so listeners see the cells already updated.
    if (mudouPendencia)
        emit pendenciaMudou();
    return true;
}

void ModeloProdutos::mudaCelulas(size_t item, Coluna primeira, Coluna ultima) {
    // An item not among the rows shown repaints nothing.
    if (const int linha = linhaDoItem(item); linha >= 0)
        emit dataChanged(index(linha, primeira), index(linha, ultima));
}

void ModeloProdutos::mudaValores(size_t item) {
    // A saved price takes the suggestion away.
    mudaCelulas(item, VlrUnt, Sugestao);
    // The GGREM code and brand columns are repainted too, so a saved or dropped edit shows the
    // stored values.
    mudaCelulas(item, CodGgrem, ProdutoMarca);
}
