/*
 * Keeps one row per stored proposal, all read at once by carrega. Each row's search text is
 * prepared once. Its values (priced count and total) are read later by a zero-interval single-shot
 * timer. data() queues the rows it paints without values; leValoresAgendados serves those first,
 * then walks the remaining rows in turns of about 8 ms. atualiza keeps the rows ordered by last
 * change, newest first, inserting, updating, moving or removing one row with the matching model
 * signals. agenda and aplicaAgendadas gather those updates per key.
 */
#include "gui/inicio/ModeloPaginaInicial.h"

#include "core/DocumentoFiscal.h"
#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "core/OperacoesTexto.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

QString anoProcesso(const ChaveProposta& c) {
    // For example, year 2031 and process "15" give "2031/15".
    return QString::number(c.ano) + u'/' + c.processo;
}

const QStringList& titulos() {
    static const QStringList t{"Ano/Processo", "Entidade",  "Fornecedor",  "Modalidade", "Preços",
                               "Total (R$)",   "Exportada", "Readequação", "Alterada em"};
    return t;
}

} // namespace

namespace {

// How long one turn of the reading of values may hold the event loop.
constexpr int kMsPorVez = 8;

} // namespace

ModeloPaginaInicial::ModeloPaginaInicial(const QSqlDatabase& db, QObject* parent)
    : QAbstractTableModel(parent), db_(db) {
    // With interval 0, each start runs one turn at the next pass of the event loop; starting it
    // again while it is pending just restarts it.
    leituraValores_.setSingleShot(true);
    leituraValores_.setInterval(0);
    connect(&leituraValores_, &QTimer::timeout, this, &ModeloPaginaInicial::leValoresAgendados);
}

ModeloPaginaInicial::Linha ModeloPaginaInicial::linha(SituacaoProposta situacao) {
    const CabecalhoProposta& c = situacao.cabecalho;
    // Process, entity, supplier and document are put into one text, so a single search looks at
    // all four.
    QString busca =
        anoProcesso(c.chave) + u'\n' + c.desGestora + u'\n' + situacao.fornecedor + u'\n' + c.chave.cpfCnpj;
    // Values are left empty so that they are read later, when needed.
    return {std::move(situacao), FormaDeBusca(busca), std::nullopt};
}

void ModeloPaginaInicial::carrega() {
    beginResetModel();
    linhas_.clear();
    for (SituacaoProposta& s : SituacaoPropostas(db_))
        linhas_.push_back(linha(std::move(s)));
    // Queued row numbers belong to the old rows, so they are dropped, and background reading
    // restarts at row 0.
    valoresPedidos_.clear();
    proximaSemValores_ = 0;
    endResetModel();
    // The timer starts after the reset ends, so reading follows the view's first look at the new
    // rows.
    leituraValores_.start();
}

int ModeloPaginaInicial::linhaDa(const ChaveProposta& chave) const {
    for (size_t i = 0; i < linhas_.size(); ++i)
        if (MesmaChave(linhas_[i].situacao.cabecalho.chave, chave))
            return int(i);
    return -1;
}

size_t ModeloPaginaInicial::posicao(const SituacaoProposta& situacao, size_t ignorada) const {
    // Counts the leading rows changed strictly later than `situacao`, skipping `ignorada`. An
    // equal time stops the count, so a changed row goes above rows of the same moment. For
    // example, times 5, 4, 2 and a new time of 3 give destination 2.
    size_t destino = 0;
    for (size_t i = 0; i < linhas_.size(); ++i) {
        if (i == ignorada)
            continue;
        if (linhas_[i].situacao.ultimaAlteracao <= situacao.ultimaAlteracao)
            break;
        ++destino;
    }
    return destino;
}

void ModeloPaginaInicial::atualiza(const ChaveProposta& chave) {
    std::optional<SituacaoProposta> situacao = SituacaoDaProposta(db_, chave);
    const int atual = linhaDa(chave);
    if (!situacao) {
        if (atual >= 0) {
            beginRemoveRows({}, atual, atual);
            linhas_.erase(linhas_.begin() + atual);
            endRemoveRows();
        }
        return;
    }
    // For a key not in the list, passing linhas_.size() as the row to ignore skips nothing.
    const size_t destino = posicao(*situacao, atual < 0 ? linhas_.size() : size_t(atual));
    if (atual < 0) {
        beginInsertRows({}, int(destino), int(destino));
        linhas_.insert(linhas_.begin() + qsizetype(destino), linha(std::move(*situacao)));
        endInsertRows();
        return;
    }
    // The new row's values are empty, so the repaint that dataChanged causes queues them to be
    // read again.
    linhas_[size_t(atual)] = linha(std::move(*situacao));
    emit dataChanged(index(atual, 0), index(atual, kNumeroColunas - 1));
    if (destino != size_t(atual)) {
        // A move down names the row after the place the row goes to, as the model's move counts.
        beginMoveRows({}, atual, atual, {}, int(destino > size_t(atual) ? destino + 1 : destino));
        Linha movida = std::move(linhas_[size_t(atual)]);
        linhas_.erase(linhas_.begin() + atual);
        linhas_.insert(linhas_.begin() + qsizetype(destino), std::move(movida));
        endMoveRows();
    }
}

// A key already kept returns false. True comes only when the list goes from empty to one key, so
// the caller schedules one reading per batch.
bool ModeloPaginaInicial::agenda(const ChaveProposta& chave) {
    for (const ChaveProposta& c : agendadas_)
        if (MesmaChave(c, chave))
            return false;
    agendadas_.push_back(chave);
    return agendadas_.size() == 1;
}

void ModeloPaginaInicial::aplicaAgendadas() {
    // Keys are taken out and the list is cleared before updating, so keys kept during the updates
    // start a fresh batch.
    const std::vector<ChaveProposta> chaves = std::move(agendadas_);
    agendadas_.clear();
    for (const ChaveProposta& c : chaves)
        atualiza(c);
}

bool ModeloPaginaInicial::contem(int linha, const std::vector<FormaDeBusca>& palavras) const {
    // Each word may be in another field: "agua boa 2031" finds the supplier's proposal of 2031.
    const FormaDeBusca& busca = linhas_[size_t(linha)].busca;
    // With no words, all_of is true, so every row matches.
    return std::all_of(palavras.begin(), palavras.end(),
                       [&](const FormaDeBusca& palavra) { return ContemTexto(busca, palavra); });
}

void ModeloPaginaInicial::leValores(Linha& linha) const {
    // A proposal that cannot be read shows no values, and is read again when it next changes.
    try {
        linha.valores = ValoresDaProposta(db_, linha.situacao.cabecalho.chave);
    } catch (const Erro&) {
        // An engaged, default value marks the row as done, so the timer does not try it again.
        linha.valores = ValoresProposta{};
    }
}

void ModeloPaginaInicial::leValoresAgendados() {
    QElapsedTimer relogio;
    relogio.start();
    const auto le = [&](size_t l) {
        // Skips rows past the end, which happens when the list shrank after the request, and rows
        // already read.
        if (l >= linhas_.size() || linhas_[l].valores)
            return;
        leValores(linhas_[l]);
        emit dataChanged(index(int(l), kPrecos), index(int(l), kTotal));
    };
    std::vector<int> pedidos;
    // Swapping lets requests raised while this turn repaints cells collect for the next turn.
    pedidos.swap(valoresPedidos_);
    for (int l : pedidos)
        le(size_t(l));
    // Requested rows are read without a time limit. Background rows stop once 8 ms have passed,
    // and the check comes before each row.
    for (; proximaSemValores_ < linhas_.size() && relogio.elapsed() < kMsPorVez; ++proximaSemValores_)
        le(proximaSemValores_);
    // The timer is restarted while background rows or new requests remain.
    if (proximaSemValores_ < linhas_.size() || !valoresPedidos_.empty())
        leituraValores_.start();
}

int ModeloPaginaInicial::rowCount(const QModelIndex& pai) const {
    // A flat table: any valid parent has no rows.
    return pai.isValid() ? 0 : int(linhas_.size());
}

int ModeloPaginaInicial::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : kNumeroColunas;
}

QString ModeloPaginaInicial::texto(const Linha& linha, int coluna) const {
    const SituacaoProposta& s = linha.situacao;
    const CabecalhoProposta& c = s.cabecalho;
    switch (coluna) {
    case kProcesso:
        return anoProcesso(c.chave);
    case kEntidade:
        return c.desGestora;
    case kFornecedor:
        // When the supplier name is empty, the formatted document is shown instead.
        return s.fornecedor.isEmpty() ? DocumentoFormatado(c.chave.cpfCnpj) : s.fornecedor;
    case kModalidade:
        return c.modalidade;
    case kPrecos:
        // An ellipsis stands in until the values are read.
        return linha.valores ? TextoPrecificados(*linha.valores) : QStringLiteral("…");
    case kTotal:
        return linha.valores
                   ? FormataNumero(linha.valores->total.paraDouble(), QStringLiteral("###,###,##0.00"))
                   : QStringLiteral("…");
    case kExportada:
        // Only exactly "S" counts as exported.
        if (c.exportado != QLatin1String("S"))
            return QStringLiteral("Não");
        return s.dataExportacao.isEmpty() ? QStringLiteral("Sim") : TextoMomento(s.dataExportacao);
    case kReadequacao:
        return s.readequacaoPendente ? QStringLiteral("Aguardando resposta") : QString();
    case kAlterada:
        return TextoMomento(s.ultimaAlteracao);
    }
    return {};
}

QString ModeloPaginaInicial::dica(const Linha& linha, int coluna) const {
    const CabecalhoProposta& c = linha.situacao.cabecalho;
    switch (coluna) {
    case kProcesso:
        return QStringLiteral("Licitação %1 (%2), município %3").arg(c.numLic, c.tipoLic, c.chave.municipio);
    case kFornecedor:
        return QStringLiteral("%1 (CPF/CNPJ %2)")
            .arg(texto(linha, coluna), DocumentoFormatado(c.chave.cpfCnpj));
    case kExportada:
        return c.exportado == QLatin1String("S") ? QStringLiteral("Exportada; nada mudou desde a exportação")
                                                 : QStringLiteral("Com alterações ainda não exportadas");
    case kReadequacao:
        return linha.situacao.readequacaoPendente
                   ? QStringLiteral("Há um pedido de readequação dos lotes à espera da resposta")
                   : QString();
    }
    return texto(linha, coluna);
}

QVariant ModeloPaginaInicial::data(const QModelIndex& indice, int papel) const {
    // Indexes past the end return nothing.
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const Linha& l = linhas_[size_t(indice.row())];
    // Painting an unread price or total cell queues its row and starts the timer; data() is const,
    // which is why these members are mutable. A row may be queued twice, and the reader skips it
    // once it has been read.
    if (!l.valores && (indice.column() == kPrecos || indice.column() == kTotal)) {
        valoresPedidos_.push_back(indice.row());
        leituraValores_.start();
    }
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return texto(l, indice.column());
    case Qt::ToolTipRole:
        return dica(l, indice.column());
    case Qt::TextAlignmentRole:
        if (indice.column() == kTotal || indice.column() == kPrecos)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant ModeloPaginaInicial::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    // Only horizontal headers in the display and accessible roles get these titles; everything
    // else goes to the base class.
    if (orientacao == Qt::Horizontal && (papel == Qt::DisplayRole || papel == Qt::AccessibleTextRole) &&
        secao >= 0 && secao < kNumeroColunas)
        return titulos()[secao];
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}
