/*
 * Reads the --lote, --seq, --sub-item and --produto options into an IndicacaoItem, picks the one
 * item of a ModeloProposta they name, and builds the shortest option list that names a given item.
 * EscolheItemCli and OpcoesDoItem share nomeia as their only matching rule, so options suggested
 * for a candidate are matched the same way when typed back. Items are addressed by their index in
 * modelo.itens().
 */
#include "app/cli/ItemCli.h"

#include "app/cli/Comando.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "core/Erro.h"
#include "services/ModeloProposta.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const QString kLote = QStringLiteral("lote");
const QString kSeq = QStringLiteral("seq");
const QString kSubItem = QStringLiteral("sub-item");
const QString kProduto = QStringLiteral("produto");

// An absent option gives nullopt. A given value must parse as an integer in 0..maximo, so --seq -1
// or --seq 40000 (limit 32767) is bad usage.
std::optional<qint64> numero(const OpcoesComando& o, const QString& nome, qint64 maximo) {
    if (!o.tem(nome))
        return std::nullopt;
    const QString texto = o.valor(nome).value_or(QString()).trimmed();
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    if (!ok || valor < 0 || valor > maximo)
        throw UsoInvalido(
            QStringLiteral("Valor inválido para --%1: %2 (use um número inteiro).").arg(nome, texto));
    return valor;
}

// Without --sub-item only an item that has none is named.
bool nomeia(const ItemArmazenado& item, const IndicacaoItem& i) {
    // The sub-item is compared exactly, so an empty one matches only items that have none. Lot and
    // product narrow the match only when given.
    return item.seq == i.seq && item.iteSubItem == i.subItem && (!i.lote || item.nroLote == i.lote) &&
           (!i.produto || item.codProduto == *i.produto);
}

std::vector<size_t> nomeados(const ModeloProposta& modelo, const IndicacaoItem& i) {
    std::vector<size_t> itens;
    for (size_t n = 0; n < modelo.itens().size(); ++n)
        if (nomeia(modelo.itens()[n], i))
            itens.push_back(n);
    return itens;
}

QStringList opcoes(const IndicacaoItem& i) {
    QStringList args;
    if (i.lote)
        args << ComTracos(kLote) << QString::number(*i.lote);
    args << ComTracos(kSeq) << QString::number(i.seq);
    if (!i.subItem.isEmpty())
        args << ComTracos(kSubItem) << i.subItem;
    if (i.produto)
        args << ComTracos(kProduto) << QString::number(*i.produto);
    return args;
}

} // namespace

QStringList OpcoesDoItem(const ModeloProposta& modelo, size_t n) {
    const ItemArmazenado& item = modelo.itens()[n];
    // A lot is offered only when the header says the proposal is by lot; otherwise the lot tries
    // are the same as the ones without it.
    const std::optional<int> lote = modelo.cabecalho().porLote() ? item.nroLote : std::nullopt;
    // The tries go from fewest options to most, and the first one matching exactly one item wins.
    // For two items with Seq 1 in lots 1 and 2, the first try matches both and the second gives
    // --lote 1 --seq 1.
    const IndicacaoItem tentativas[] = {{item.seq, item.iteSubItem, std::nullopt, std::nullopt},
                                        {item.seq, item.iteSubItem, lote, std::nullopt},
                                        {item.seq, item.iteSubItem, std::nullopt, item.codProduto},
                                        {item.seq, item.iteSubItem, lote, item.codProduto}};
    // Only the items of the same Seq can be taken for it.
    std::vector<const ItemArmazenado*> mesmaSeq;
    for (const ItemArmazenado& outro : modelo.itens())
        if (outro.seq == item.seq)
            mesmaSeq.push_back(&outro);
    for (const IndicacaoItem& t : tentativas)
        if (std::count_if(mesmaSeq.begin(), mesmaSeq.end(),
                          [&](const ItemArmazenado* o) { return nomeia(*o, t); }) == 1)
            return opcoes(t);
    // When no try names a single item, the fullest set of options is returned.
    return opcoes(tentativas[3]);
}

namespace {

// Adds one line per candidate, with its options written as a quoted command line and its product
// description, then throws.
[[noreturn]] void recusaAmbiguo(const ModeloProposta& modelo, QString mensagem,
                                const std::vector<size_t>& itens) {
    for (size_t n : itens)
        mensagem += QStringLiteral("\n  ") + LinhaDeComando(OpcoesDoItem(modelo, n)) + QStringLiteral("  ") +
                    modelo.itens()[n].descProduto;
    throw IndicacaoAmbigua(mensagem);
}

QString descreve(const IndicacaoItem& i) {
    // A given sub-item is shown in place of the Seq.
    QString texto = i.subItem.isEmpty() ? QString::number(i.seq) : i.subItem;
    if (i.lote)
        texto += QStringLiteral(" do lote %1").arg(*i.lote);
    if (i.produto)
        texto += QStringLiteral(" (produto %1)").arg(*i.produto);
    return texto;
}

} // namespace

void DeclaraIndicacaoItem(OpcoesComando& o) {
    o.opcao(kLote, QStringLiteral("número do lote do item (processos por lote)"), QStringLiteral("N"));
    o.opcao(kSeq, QStringLiteral("número (Seq) do item"), QStringLiteral("N"));
    o.opcao(kSubItem, QStringLiteral("subitem do item, quando o processo os tem"), QStringLiteral("X"));
    o.opcao(kProduto, QStringLiteral("código do produto do item, quando a Seq não basta"),
            QStringLiteral("CODIGO"));
}

IndicacaoItem LeIndicacaoItem(const OpcoesComando& o) {
    if (!o.tem(kSeq))
        throw UsoInvalido(QStringLiteral("Informe o item com --seq N."));
    IndicacaoItem i;
    // Seq is checked as present first, so numero never returns nullopt here.
    i.seq = int(*numero(o, kSeq, 32767));
    i.subItem = o.valor(kSubItem).value_or(QString()).trimmed();
    // --sub-item given blank is refused; absent, it stays empty and means an item without a
    // sub-item.
    if (o.tem(kSubItem) && i.subItem.isEmpty())
        throw UsoInvalido(QStringLiteral("Informe um valor em --sub-item."));
    if (const std::optional<qint64> lote = numero(o, kLote, 32767))
        i.lote = int(*lote);
    // A product code may go up to the largest qint64.
    i.produto = numero(o, kProduto, std::numeric_limits<qint64>::max());
    return i;
}

size_t EscolheItemCli(const ModeloProposta& modelo, const IndicacaoItem& i) {
    // --lote on a proposal by item is refused before any matching.
    if (i.lote && !modelo.cabecalho().porLote())
        throw UsoInvalido(
            QStringLiteral("Esta proposta é por item: --lote vale só para processos por lote."));
    const std::vector<size_t> itens = nomeados(modelo, i);
    if (itens.size() == 1)
        return itens.front();
    if (itens.size() > 1)
        recusaAmbiguo(modelo, QStringLiteral("Mais de um item tem as opções dadas; indique qual:"), itens);
    // No item without a sub-item has this Seq: the ones with a sub-item are what was meant.
    std::vector<size_t> subItens;
    // The loop condition ends it at once when --sub-item was given, so this fallback only serves
    // an indication without one. Each item that has a sub-item is tested as if that sub-item had
    // been typed, keeping the lot and product filters.
    for (size_t n = 0; n < modelo.itens().size() && i.subItem.isEmpty(); ++n) {
        const ItemArmazenado& item = modelo.itens()[n];
        if (!item.iteSubItem.isEmpty() && nomeia(item, {i.seq, item.iteSubItem, i.lote, i.produto}))
            subItens.push_back(n);
    }
    // With no candidate, GeraErro reports the item as not found.
    if (subItens.empty())
        GeraErro(QStringLiteral("Item não encontrado nesta proposta: %1.").arg(descreve(i)));
    // Even a single candidate is refused, so the sub-item must be typed explicitly.
    recusaAmbiguo(modelo, QStringLiteral("O item %1 tem subitens; indique qual com --sub-item:").arg(i.seq),
                  subItens);
}
