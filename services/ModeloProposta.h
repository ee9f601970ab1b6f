#pragma once

// moc cannot read the standard <compare> these bring in; it does not need them either.
#ifndef Q_MOC_RUN
#include "core/Dinheiro.h"
#include "core/Erro.h"
#include "data/LeituraTipoFornecedor.h"
#include "data/LinhaReadequacao.h"
#include "data/PropostaArmazenada.h"
#include "data/Transacao.h"
#include "data/propostas/EdicaoItem.h"
#include "data/propostas/GravacaoItem.h"
#include "regras/CalculosProposta.h"
#endif

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <optional>
#include <vector>

// One proposal being priced, the document the screen and the command line work through: the
// proposal as stored, its calculated values and its readjustment lines, and the rules that accept
// or refuse a typed value. What it accepts is written at once, and whoever shows the proposal is
// told what changed through its signals, so no view keeps totals of its own.
// A save refused because an import or a restore replaced the proposal after it was opened: every
// other save of the document would be refused the same way until it is opened again.
class PropostaSubstituida : public Erro {
public:
    PropostaSubstituida();
};

class ModeloProposta : public QObject {
    Q_OBJECT
public:
    static const QString kPrecoInvalido;
    static const QString kItemAlterado;
    static const QString kPropostaSubstituida;

    explicit ModeloProposta(const QSqlDatabase& db, QObject* parent = nullptr);

    const QSqlDatabase& banco() const { return db_; }

    // Loads the proposal, with the readjustment lines of a lot proposal; false when it is not in
    // the database. Either way `recarregada` follows.
    bool abre(const ChaveProposta& chave);
    // Reads the open proposal again, after its tables were written elsewhere (an export).
    bool recarrega();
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
    // The save writes only over the values this document read: when another window or program
    // saved the item since, it is refused with kItemAlterado and the document takes the item's
    // current values (itemGravado follows); when an import or a restore replaced the proposal since
    // it was opened, with PropostaSubstituida.
    void grava(size_t item, const EdicaoItem& edicao);

    // Many saves in one unit of work that takes the write lock first (a price sheet, whose rules
    // read before each save writes). Nobody else writes meanwhile, so the supplier's kind is read
    // once for all of them and the proposal is marked not exported once, when the unit is
    // confirmed. Ended without confirma(), it undoes them in the database, and the document is
    // to be opened again.
    class Lote {
    public:
        explicit Lote(ModeloProposta& modelo);
        ~Lote();
        Lote(const Lote&) = delete;
        Lote& operator=(const Lote&) = delete;

        void confirma();

    private:
        ModeloProposta& modelo_;
        Transacao transacao_;
    };

    // The readjustment lines of the lot proposal, every lot's, in NRO_LOTE, SEQ order.
    const std::vector<LinhaReadequacao>& linhasReadequacao() const { return linhasReadequacao_; }
    // Saves the unit value typed on a readjustment line, refused as GravaValorUnitario refuses.
    void gravaValorReadequacao(size_t linha, std::optional<double> valor);

signals:
    // The proposal was opened or read again: anything of it may have changed.
    void recarregada();
    // An item was saved, or read again after another program saved it: its values and the
    // proposal total changed.
    void itemGravado(size_t item);
    // The calculated values of a lot changed (a saved item changed its total).
    void loteMudou(size_t lote);
    // A readjustment line was saved.
    void linhaReadequacaoMudou(size_t linha);

private:
    void carrega(const ChaveProposta& chave);
    void recalculaLote(size_t lote);
    // Adds an item's total to its lot and to the proposal total, or takes it back (-1).
    void somaItem(size_t item, int sinal);
    // The item takes these values, with its totals, and the views are told.
    void mudaItem(size_t item, const EdicaoItem& valores, const QString& dataPreco);
    // What a refused save does: the item's current values read again, then the refusal raised.
    [[noreturn]] void recusaGravacao(size_t item, GravacaoItem::Resultado motivo);
    void verificaGravacao(const ItemArmazenado& item, EdicaoItem& edicao);
    std::optional<LeituraTipoFornecedor::Tipos> tipoDoFornecedor();
    QString marcaCadastrada(const QString& marca) const;

    QSqlDatabase db_;
    // The identity of the proposal's rows as read (CargaProposta.h).
    QString carga_;
    // Prepared on the first save of the open proposal and kept: a sheet saves every item.
    std::optional<GravacaoItem> gravacao_;
    std::optional<LeituraTipoFornecedor> tipoFornecedor_;
    // What the open Lote has read and saved.
    struct EstadoLote {
        bool fornecedorLido = false;
        std::optional<LeituraTipoFornecedor::Tipos> fornecedor;
        bool gravou = false;
        QString dataPreco; // the latest price date it saved
    };
    std::optional<EstadoLote> lote_;
    std::optional<PropostaArmazenada> proposta_;
    std::vector<LinhaReadequacao> linhasReadequacao_;
    std::vector<std::vector<size_t>> itensDoLote_;
    std::vector<ValoresLote> valoresLotes_;
    std::vector<SomaLote> somasLotes_;
    std::vector<Dinheiro> totaisItens_;
    SomaProposta soma_;
    std::vector<int> loteDoItem_; // -1: none
    QHash<QString, std::vector<size_t>> porSeqItem_;
};
