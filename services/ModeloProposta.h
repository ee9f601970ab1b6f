#pragma once

#include "core/Dinheiro.h"
#include "data/LeituraTipoFornecedor.h"
#include "data/PropostaArmazenada.h"
#include "data/sqlite/ComandoSqlite.h"
#include "services/CalculosProposta.h"

#include <QHash>
#include <QSqlDatabase>
#include <optional>
#include <vector>

// What the user typed into one item and has not saved yet. A refused save leaves it as it is,
// so the typed values are never lost.
struct EdicaoItem {
    std::optional<double> preco; // empty: no price
    std::optional<double> desconto;
    QString marca;
    QString codGgrem;

    bool operator==(const EdicaoItem&) const = default;
};

// One proposal being priced: the proposal as stored, its calculated values, and the rules that
// accept or refuse a typed item. The screen and the command line both work through it.
class ModeloProposta {
public:
    static const QString kPrecoInvalido;

    explicit ModeloProposta(const QSqlDatabase& db);

    const QSqlDatabase& banco() const { return db_; }

    // Loads the proposal; false when it is not in the database.
    bool abre(const ChaveProposta& chave);
    bool aberta() const { return proposta_.has_value(); }
    const PropostaArmazenada& proposta() const { return *proposta_; }
    const CabecalhoProposta& cabecalho() const { return proposta_->cabecalho; }
    const std::vector<ItemArmazenado>& itens() const { return proposta_->itens; }

    ValoresItem valoresItem(size_t item) const;
    // The item indexes of a lot (an index into `proposta().lotes`), in their order.
    const std::vector<size_t>& itensDoLote(size_t lote) const { return itensDoLote_[lote]; }
    const ValoresLote& valoresLote(size_t lote) const { return valoresLotes_[lote]; }
    // The lot index of an item, for a lot process.
    std::optional<size_t> loteDoItem(size_t item) const;
    Dinheiro total() const { return soma_.total(); }

    // The item shown as `seqItem` (its sub-item label, or its SEQ), optionally with its product code.
    std::optional<size_t> procuraItem(const QString& seqItem, std::optional<qint64> codProduto = {}) const;

    // The stored values of an item, as an edit starts from them.
    EdicaoItem edicao(size_t item) const;
    // A typed price or discount, with the value it derives when the process is judged by the
    // largest discount and the item has a reference value.
    void digitaPreco(size_t item, EdicaoItem& edicao, std::optional<double> preco) const;
    void digitaDesconto(size_t item, EdicaoItem& edicao, std::optional<double> desconto) const;

    // Checks and saves an edited item; the proposal is then no longer exported. A refusal raises
    // Erro with the message to show and changes nothing. An unchanged item is not written. The
    // supplier-kind rule reads the supplier's kind as stored at this moment.
    void grava(size_t item, const EdicaoItem& edicao);

private:
    void recalculaLote(size_t lote);
    // Adds an item's total to its lot and to the proposal total, or takes it back (-1).
    void somaItem(size_t item, int sinal);
    void verificaGravacao(const ItemArmazenado& item, EdicaoItem& edicao);
    QString marcaCadastrada(const QString& marca) const;
    void escreve(const ItemArmazenado& item, const EdicaoItem& edicao);

    QSqlDatabase db_;
    // Prepared on the first save of the open proposal and kept: a sheet saves every item.
    std::optional<ComandoSqlite> atualizaItem_;
    std::optional<ComandoSqlite> desmarcaExportada_;
    std::optional<LeituraTipoFornecedor> tipoFornecedor_;
    std::optional<PropostaArmazenada> proposta_;
    std::vector<std::vector<size_t>> itensDoLote_;
    std::vector<ValoresLote> valoresLotes_;
    std::vector<SomaLote> somasLotes_;
    std::vector<Dinheiro> totaisItens_;
    SomaProposta soma_;
    std::vector<int> loteDoItem_; // -1: none
    QHash<QString, std::vector<size_t>> porSeqItem_;
};
