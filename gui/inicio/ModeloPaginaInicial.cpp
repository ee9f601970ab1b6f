#include "gui/inicio/ModeloPaginaInicial.h"

#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "core/OperacoesTexto.h"

#include <algorithm>

namespace {

bool mesmaChave(const ChaveProposta& a, const ChaveProposta& b) {
    const auto igual = [](const QString& x, const QString& y) {
        return x.compare(y, Qt::CaseInsensitive) == 0;
    };
    return a.ano == b.ano && a.redGestora == b.redGestora && igual(a.processo, b.processo) &&
           igual(a.municipio, b.municipio) && igual(a.cpfCnpj, b.cpfCnpj);
}

QString anoProcesso(const ChaveProposta& c) {
    return QString::number(c.ano) + u'/' + c.processo;
}

const QStringList& titulos() {
    static const QStringList t{"Ano/Processo", "Entidade",  "Fornecedor",  "Modalidade", "Preços",
                               "Total (R$)",   "Exportada", "Readequação", "Alterada em"};
    return t;
}

} // namespace

ModeloPaginaInicial::ModeloPaginaInicial(const QSqlDatabase& db, QObject* parent)
    : QAbstractTableModel(parent), db_(db) {}

ModeloPaginaInicial::Linha ModeloPaginaInicial::linha(SituacaoProposta situacao) {
    const CabecalhoProposta& c = situacao.cabecalho;
    QString busca =
        anoProcesso(c.chave) + u'\n' + c.desGestora + u'\n' + situacao.fornecedor + u'\n' + c.chave.cpfCnpj;
    return {std::move(situacao), std::move(busca), std::nullopt};
}

void ModeloPaginaInicial::carrega() {
    beginResetModel();
    linhas_.clear();
    for (SituacaoProposta& s : SituacaoPropostas(db_))
        linhas_.push_back(linha(std::move(s)));
    endResetModel();
}

int ModeloPaginaInicial::linhaDa(const ChaveProposta& chave) const {
    for (size_t i = 0; i < linhas_.size(); ++i)
        if (mesmaChave(linhas_[i].situacao.cabecalho.chave, chave))
            return int(i);
    return -1;
}

size_t ModeloPaginaInicial::posicao(const SituacaoProposta& situacao, size_t ignorada) const {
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
    const size_t destino = posicao(*situacao, atual < 0 ? linhas_.size() : size_t(atual));
    if (atual < 0) {
        beginInsertRows({}, int(destino), int(destino));
        linhas_.insert(linhas_.begin() + qsizetype(destino), linha(std::move(*situacao)));
        endInsertRows();
        return;
    }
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

bool ModeloPaginaInicial::agenda(const ChaveProposta& chave) {
    for (const ChaveProposta& c : agendadas_)
        if (mesmaChave(c, chave))
            return false;
    agendadas_.push_back(chave);
    return agendadas_.size() == 1;
}

void ModeloPaginaInicial::aplicaAgendadas() {
    const std::vector<ChaveProposta> chaves = std::move(agendadas_);
    agendadas_.clear();
    for (const ChaveProposta& c : chaves)
        atualiza(c);
}

bool ModeloPaginaInicial::contem(int linha, const QString& termo) const {
    // Each word may be in another field: "agua boa 2031" finds the supplier's proposal of 2031.
    const QString& busca = linhas_[size_t(linha)].busca;
    const QStringList palavras = termo.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(palavras.begin(), palavras.end(),
                       [&](const QString& palavra) { return ContemTexto(busca, palavra); });
}

const ValoresProposta& ModeloPaginaInicial::valores(const Linha& linha) const {
    if (!linha.valores) {
        // Asked while the list is painted, where nothing may be thrown: a proposal that cannot
        // be read shows no values, and is read again when it next changes.
        try {
            linha.valores = ValoresDaProposta(db_, linha.situacao.cabecalho.chave);
        } catch (const Erro&) {
            linha.valores = ValoresProposta{};
        }
    }
    return *linha.valores;
}

int ModeloPaginaInicial::rowCount(const QModelIndex& pai) const {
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
        return s.fornecedor.isEmpty() ? c.chave.cpfCnpj : s.fornecedor;
    case kModalidade:
        return c.modalidade;
    case kPrecos:
        return TextoPrecificados(valores(linha));
    case kTotal:
        return FormataNumero(valores(linha).total.paraDouble(), QStringLiteral("###,###,##0.00"));
    case kExportada:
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
        return QStringLiteral("%1 (CPF/CNPJ %2)").arg(texto(linha, coluna), c.chave.cpfCnpj);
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
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const Linha& l = linhas_[size_t(indice.row())];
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
    if (orientacao == Qt::Horizontal && (papel == Qt::DisplayRole || papel == Qt::AccessibleTextRole) &&
        secao >= 0 && secao < kNumeroColunas)
        return titulos()[secao];
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}
