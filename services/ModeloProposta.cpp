/*
 * Keeps one open proposal in memory with index tables and running sums, so a saved item updates
 * its lot and the proposal total without a reload. carrega builds the indexes and totals. grava
 * checks an edit and writes it through a GravacaoItem made on the first save. mudaItem then takes
 * the old total out, applies the values, adds the new total and recalculates the lot before
 * signalling. While a Lote object lives it sets lote_, so grava and tipoDoFornecedor share one
 * supplier read, and the export mark is cleared once, in confirma.
 */
#include "services/ModeloProposta.h"

#include "core/Arredondamento.h"
#include "core/Erro.h"
#include "core/ValidaTipoFornecedor.h"
#include "data/CarregaProposta.h"
#include "data/historico/DataPreco.h"
#include "data/marcas/CatalogoMarcas.h"
#include "data/propostas/CargaProposta.h"
#include "data/readequacao/LinhasReadequacao.h"
#include "services/AvisoPropostas.h"
#include "services/EdicaoReadequacao.h"
#include "services/RegrasEdicao.h"

const QString ModeloProposta::kPrecoInvalido =
    QStringLiteral("O valor unitário não pode ser menor ou igual a zero.");

const QString ModeloProposta::kItemAlterado =
    QStringLiteral("Este item foi alterado em outro computador; os valores atuais foram carregados.");
const QString ModeloProposta::kPropostaSubstituida =
    QStringLiteral("Esta proposta foi importada ou restaurada de novo depois de aberta, e nada foi gravado: "
                   "feche-a e abra-a de novo para ver os dados atuais.");

PropostaSubstituida::PropostaSubstituida() : Erro(ModeloProposta::kPropostaSubstituida) {}

ModeloProposta::ModeloProposta(const QSqlDatabase& db, QObject* parent) : QObject(parent), db_(db) {}

// carrega has reset every cached table before the signal, so a slot that reads the model sees the
// new proposal or nothing open.
bool ModeloProposta::abre(const ChaveProposta& chave) {
    carrega(chave);
    emit recarregada();
    return aberta();
}

bool ModeloProposta::recarrega() {
    // With nothing open there is no key to read again, so false comes back without loading or
    // emitting recarregada.
    return aberta() && abre(cabecalho().chave);
}

void ModeloProposta::carrega(const ChaveProposta& chave) {
    std::optional<PropostaArmazenada> proposta = CarregaProposta(db_, chave);
    // The load identity is read only for a proposal that exists; a missing one becomes an empty
    // string, and GravacaoItem is later built with it.
    carga_ = proposta ? CargaDaProposta(db_, chave).value_or(QString()) : QString();
    std::vector<LinhaReadequacao> linhas;
    // Only a lot proposal is ever readjusted.
    if (proposta && proposta->cabecalho.porLote())
        linhas = LinhasReadequacao(db_, chave);
    // The prepared save and the supplier reader belong to the previous proposal; they are dropped
    // here and built again on first use for this one.
    gravacao_.reset();
    tipoFornecedor_.reset();
    proposta_ = std::move(proposta);
    linhasReadequacao_ = std::move(linhas);
    // Every cache is cleared before the early return, so a proposal that is not found leaves no
    // indexes or totals from the previous one.
    itensDoLote_.clear();
    valoresLotes_.clear();
    loteDoItem_.clear();
    porSeqItem_.clear();
    somasLotes_.clear();
    totaisItens_.clear();
    soma_ = {};
    if (!proposta_)
        return;

    const std::vector<LoteArmazenado>& lotes = proposta_->lotes;
    // Maps NRO_LOTE to a position in lotes, so each item finds its lot by lookup instead of a
    // scan.
    QHash<int, size_t> indiceLote;
    for (size_t l = 0; l < lotes.size(); ++l)
        indiceLote.insert(lotes[l].nroLote, l);
    itensDoLote_.resize(lotes.size());
    // Each entry stays -1 when the item has no lot number, or a number missing from lotes; such an
    // item counts only in the proposal total.
    loteDoItem_.assign(itens().size(), -1);
    for (size_t i = 0; i < itens().size(); ++i) {
        const ItemArmazenado& item = itens()[i];
        // Every item is indexed by its label, with or without a lot; the vector keeps items
        // sharing a label in item order.
        porSeqItem_[SeqItem(item)].push_back(i);
        if (!item.nroLote)
            continue;
        const auto l = indiceLote.constFind(*item.nroLote);
        if (l == indiceLote.constEnd())
            continue;
        itensDoLote_[*l].push_back(i);
        loteDoItem_[i] = int(*l);
    }
    // Sums start empty and grow item by item through somaItem, the same path a later save takes;
    // each lot is valued only after all its items are added.
    valoresLotes_.resize(lotes.size());
    somasLotes_.resize(lotes.size());
    totaisItens_.resize(itens().size());
    for (size_t i = 0; i < itens().size(); ++i) {
        totaisItens_[i] = TotalDoItem(itens()[i]);
        somaItem(i, 1);
    }
    for (size_t l = 0; l < lotes.size(); ++l)
        recalculaLote(l);
}

// Computed on each call from the header and the stored item, not cached.
ValoresItem ModeloProposta::valoresItem(size_t item) const {
    return CalculaItem(cabecalho(), itens()[item]);
}

std::optional<size_t> ModeloProposta::loteDoItem(size_t item) const {
    if (loteDoItem_[item] < 0)
        return std::nullopt;
    return size_t(loteDoItem_[item]);
}

std::optional<size_t> ModeloProposta::procuraItem(const QString& seqItem,
                                                  std::optional<qint64> codProduto) const {
    // The typed label is trimmed before the lookup; the stored keys are SeqItem's own text.
    const auto candidatos = porSeqItem_.constFind(seqItem.trimmed());
    if (candidatos == porSeqItem_.constEnd())
        return std::nullopt;
    // The first candidate in item order wins. With no product code that is the first item with the
    // label. With one, it is the first whose codProduto matches, and no match gives nullopt even
    // though the label exists.
    for (size_t i : *candidatos) {
        if (!codProduto || itens()[i].codProduto == *codProduto)
            return i;
    }
    return std::nullopt;
}

void ModeloProposta::recalculaLote(size_t lote) {
    // The lot's values come from the running sum of its items' totals, so somaItem must already
    // have run for each of its items.
    valoresLotes_[lote] = ValoresDoLote(cabecalho(), proposta_->lotes[lote], somasLotes_[lote].total());
}

void ModeloProposta::somaItem(size_t item, int sinal) {
    // mudaItem calls this with -1 before changing the item and with +1 after, so on the -1 call
    // totaisItens_ must still hold the old total.
    soma_.adiciona(itens()[item], totaisItens_[item], sinal);
    if (const std::optional<size_t> lote = loteDoItem(item))
        somasLotes_[*lote].adiciona(totaisItens_[item], sinal);
}

EdicaoItem ModeloProposta::edicao(size_t item) const {
    const ItemArmazenado& i = itens()[item];
    EdicaoItem e;
    // An item with no stored price leaves e.preco empty, so an edit that starts from it compares
    // equal to an empty typed price.
    if (i.vlrUnt)
        e.preco = i.vlrUnt->paraDouble();
    e.desconto = i.itePercDesc;
    e.marca = i.marca;
    e.codGgrem = i.codGgrem;
    return e;
}

namespace {

// The longest GGREM code verificaGravacao accepts, counted in QString characters.
constexpr int kLarguraGgrem = 15;

// The price and the discount derive each other only for a process judged by the largest
// discount, on an item with a reference value.
std::optional<double> referenciaDoVinculo(const CabecalhoProposta& c, const ItemArmazenado& item) {
    // value_or(0) makes a missing reference fail the same test as a zero or negative one, so none
    // of them derives anything.
    if (!c.maiorDesconto() || item.ipVlrRef.value_or(0) <= 0)
        return std::nullopt;
    return item.ipVlrRef;
}

} // namespace

void ModeloProposta::digitaPreco(size_t item, EdicaoItem& edicao, std::optional<double> preco) const {
    edicao.preco = preco;
    const ItemArmazenado& i = itens()[item];
    const std::optional<double> referencia = referenciaDoVinculo(cabecalho(), i);
    // With ipTipoProp 1 a typed price never rewrites the discount; digitaDesconto makes the same
    // exception for 2.
    if (!referencia || i.ipTipoProp == 1)
        return;
    // The old discount is cleared first, so a price of zero or none leaves no discount at all
    // rather than a stale one. A price of 80 against a reference of 100 goes through
    // DescontoDoPreco(80, 100).
    edicao.desconto.reset();
    if (preco && *preco > 0)
        edicao.desconto = DescontoDoPreco(*preco, *referencia);
}

void ModeloProposta::digitaDesconto(size_t item, EdicaoItem& edicao, std::optional<double> desconto) const {
    edicao.desconto = desconto;
    const ItemArmazenado& i = itens()[item];
    const std::optional<double> referencia = referenciaDoVinculo(cabecalho(), i);
    if (!referencia || i.ipTipoProp == 2)
        return;
    // Unlike a price, any typed discount, zero included, derives a price, which comes from
    // PrecoDoDesconto's Dinheiro result converted back to double; no discount clears the price.
    edicao.preco.reset();
    if (desconto)
        edicao.preco = PrecoDoDesconto(*desconto, *referencia).paraDouble();
}

// Runs before anything is written, and each failure raises through GeraErro. The only change it
// makes is the price rounded to four decimals: 0.00004 passes the first test, rounds to 0 and is
// refused.
void ModeloProposta::verificaGravacao(const ItemArmazenado& item, EdicaoItem& edicao) {
    if (edicao.preco) {
        if (*edicao.preco <= 0)
            GeraErro(kPrecoInvalido);
        // A price that rounds to nothing would be kept as zero, which the rule above refuses.
        const double arredondado = ArredondaDecimais(4, *edicao.preco);
        if (arredondado == 0)
            GeraErro(kPrecoInvalido);
        edicao.preco = arredondado;
    }
    if (edicao.codGgrem.size() > kLarguraGgrem)
        GeraErro(QStringLiteral("O Cód. GGREM tem no máximo %1 caracteres.").arg(kLarguraGgrem));
    const std::optional<LeituraTipoFornecedor::Tipos> fornecedor = tipoDoFornecedor();
    // Only a supplier of kind kPessoaJuridica is checked, with the item's quota letter against its
    // recorded supplier kind; an unknown or other kind skips the rule.
    if (fornecedor && fornecedor->tipo == kPessoaJuridica)
        ValidaTipoFornecedor(fornecedor->tipoFornecedor, ClassificaCota(item.cotaProduto).letra);
}

std::optional<LeituraTipoFornecedor::Tipos> ModeloProposta::tipoDoFornecedor() {
    // Inside a Lote, the first save reads the supplier and the rest reuse that answer even when it
    // was empty; fornecedorLido tells an empty answer from no read yet.
    if (lote_ && lote_->fornecedorLido)
        return lote_->fornecedor;
    // The register may have changed the supplier since the proposal was opened.
    if (!tipoFornecedor_)
        tipoFornecedor_.emplace(db_, cabecalho().chave.cpfCnpj);
    // tipoFornecedor_ keeps the reader, not its answer, so outside a Lote le() runs again on every
    // save.
    const std::optional<LeituraTipoFornecedor::Tipos> fornecedor = tipoFornecedor_->le();
    if (lote_) {
        lote_->fornecedorLido = true;
        lote_->fornecedor = fornecedor;
    }
    return fornecedor;
}

QString ModeloProposta::marcaCadastrada(const QString& marca) const {
    // A blank brand becomes empty without a query; any other brand becomes the catalogue's
    // registered form, or empty when it is not registered.
    if (marca.trimmed().isEmpty())
        return {};
    return CatalogoMarcas(db_).cadastrada(marca.trimmed()).value_or(QString());
}

void ModeloProposta::grava(size_t indice, const EdicaoItem& digitada) {
    ItemArmazenado& item = proposta_->itens[indice];
    EdicaoItem edicao = digitada;
    // The GGREM code is trimmed before the comparison, so an edit that differs only by surrounding
    // spaces is unchanged and is neither checked nor written.
    edicao.codGgrem = edicao.codGgrem.trimmed();
    if (edicao == this->edicao(indice))
        return;
    verificaGravacao(item, edicao);
    // The catalogue is consulted only when the brand changed, so an item keeps its stored brand as
    // it is.
    if (edicao.marca != item.marca)
        edicao.marca = marcaCadastrada(edicao.marca);
    // Built with the load identity read in carrega; carrega resets it, so a reload starts a fresh
    // one.
    if (!gravacao_)
        gravacao_.emplace(db_, cabecalho().chave, carga_);
    // An item without a price has no price to remember.
    const QString dataPreco = edicao.preco ? DataPrecoAgora() : QString();
    const GravacaoItem::Resultado resultado =
        lote_ ? gravacao_->gravaItem(item, edicao, dataPreco) : gravacao_->grava(item, edicao, dataPreco);
    // Any result but Gravado ends in recusaGravacao, which never returns, so the lines below run
    // only for a written item.
    if (resultado != GravacaoItem::Resultado::Gravado)
        recusaGravacao(indice, resultado);
    if (lote_) {
        lote_->gravou = true;
        // qMax keeps the greater text, so an empty date from an item without a price never
        // replaces a date already saved.
        lote_->dataPreco = qMax(lote_->dataPreco, dataPreco);
    }
    // The in-memory header follows the write: it is marked not exported, and its price date only
    // moves forward.
    proposta_->cabecalho.exportado = QStringLiteral("N");
    proposta_->cabecalho.dataPreco = qMax(proposta_->cabecalho.dataPreco, dataPreco);
    mudaItem(indice, edicao, dataPreco);
    // The shared notifier is told of the key only after the model and its signals are up to date.
    AvisoPropostas::instancia().avisa(cabecalho().chave);
}

void ModeloProposta::mudaItem(size_t indice, const EdicaoItem& valores, const QString& dataPreco) {
    ItemArmazenado& item = proposta_->itens[indice];
    // The old total leaves the sums before the item changes and the new one enters after, so the
    // lot and proposal sums keep matching the items. An item going from 10 to 12 takes 10 out and
    // adds 12, a net change of +2.
    somaItem(indice, -1);
    item.vlrUnt = valores.preco ? std::optional(Dinheiro::deDouble(*valores.preco)) : std::nullopt;
    item.itePercDesc = valores.desconto;
    item.marca = valores.marca;
    item.codGgrem = valores.codGgrem;
    item.dataPreco = dataPreco;
    const Dinheiro totalAnterior = totaisItens_[indice];
    totaisItens_[indice] = TotalDoItem(item);
    somaItem(indice, 1);
    const std::optional<size_t> lote = loteDoItem(indice);
    if (lote)
        recalculaLote(*lote);
    emit itemGravado(indice);
    // loteMudou fires only when the item's total moved; a change of brand or GGREM still
    // recalculates the lot but emits only itemGravado.
    if (lote && totaisItens_[indice] != totalAnterior)
        emit loteMudou(*lote);
}

void ModeloProposta::recusaGravacao(size_t indice, GravacaoItem::Resultado motivo) {
    // Only ItemAlterado, with the item still readable, takes the current values and raises
    // kItemAlterado; any other result, or an item that cannot be read, falls through to
    // PropostaSubstituida.
    if (motivo == GravacaoItem::Resultado::ItemAlterado) {
        if (const std::optional<GravacaoItem::Armazenado> atual = gravacao_->le(itens()[indice])) {
            mudaItem(indice, atual->valores, atual->dataPreco);
            GeraErro(kItemAlterado);
        }
    }
    throw PropostaSubstituida();
}

ModeloProposta::Lote::Lote(ModeloProposta& modelo)
    : modelo_(modelo), transacao_(modelo.db_, Transacao::Inicio::ReservandoEscrita) {
    modelo_.lote_.emplace();
}

ModeloProposta::Lote::~Lote() {
    // Only lote_ is cleared here; transacao_ is destroyed after this body, and the in-memory items
    // are not restored by either.
    modelo_.lote_.reset();
}

void ModeloProposta::Lote::confirma() {
    // gravacao_ exists whenever gravou is set, since grava builds it before its first write; a
    // unit that wrote nothing leaves the export mark alone.
    if (modelo_.lote_->gravou)
        modelo_.gravacao_->desmarcaExportada(modelo_.lote_->dataPreco);
    transacao_.confirma();
}

void ModeloProposta::gravaValorReadequacao(size_t indice, std::optional<double> valor) {
    LinhaReadequacao& linha = linhasReadequacao_[indice];
    // The database is written before the in-memory line changes, so if GravaValorUnitario raises,
    // the line stays as it was. This path skips grava's checks, the totals and the Lote state.
    GravaValorUnitario(db_, cabecalho().chave, linha.nroLote, linha.seq, valor, linha.codProduto);
    linha.vlrUnit = valor;
    emit linhaReadequacaoMudou(indice);
    AvisoPropostas::instancia().avisa(cabecalho().chave);
}
