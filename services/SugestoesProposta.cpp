/*
 * Keeps the price suggestions of the open proposal, rebuilt on each reload, and applies them to
 * items still without a price, singly or in one batch. Each suggestion becomes an item edit
 * through the model's typing rules, so it is saved like a typed item. A batch snapshots its items
 * before and after, and desfaz restores the earlier values from that pair.
 */
#include "services/SugestoesProposta.h"

#include "core/Erro.h"
#include "data/Transacao.h"
#include "data/historico/MemoriaPrecos.h"
#include "regras/CalculosProposta.h"
#include "services/ModeloProposta.h"

#include <exception>

const QString SugestoesProposta::kItensMudaram =
    QStringLiteral("Os itens foram alterados depois das sugestões; nada foi desfeito.");

SugestoesProposta::SugestoesProposta(ModeloProposta& modelo, QObject* parent)
    : QObject(parent), modelo_(modelo) {
    // A reload drops the pending undo and recomputes the suggestions.
    connect(&modelo_, &ModeloProposta::recarregada, this, [this] {
        desfazer_.reset();
        atualiza();
    });
    atualiza();
}

void SugestoesProposta::atualiza() {
    sugestoes_.clear();
    porItem_.clear();
    if (modelo_.aberta()) {
        sugestoes_ = SugestoesPreco(modelo_.banco(), modelo_.cabecalho().chave, modelo_.itens());
        // Item index to suggestion index, -1 where none; a later suggestion for the same item
        // overwrites an earlier one.
        porItem_.assign(modelo_.itens().size(), -1);
        for (size_t s = 0; s < sugestoes_.size(); ++s)
            porItem_[sugestoes_[s].indiceItem] = int(s);
    }
    emit mudaram();
}

const SugestaoPreco* SugestoesProposta::doItem(size_t item) const {
    // Once its item has a price the suggestion is hidden, so pendentes shrinks without
    // recomputing.
    if (item >= porItem_.size() || porItem_[item] < 0 || modelo_.itens()[item].comPreco())
        return nullptr;
    return &sugestoes_[size_t(porItem_[item])];
}

std::vector<SugestaoPreco> SugestoesProposta::pendentes() const {
    std::vector<SugestaoPreco> lista;
    for (const SugestaoPreco& s : sugestoes_)
        if (doItem(s.indiceItem))
            lista.push_back(s);
    return lista;
}

EdicaoItem SugestoesProposta::edicao(const SugestaoPreco& sugestao) const {
    const size_t item = sugestao.indiceItem;
    EdicaoItem e = modelo_.edicao(item);
    // Only a discount-kind item under the largest-discount judgement takes the suggested discount;
    // otherwise the suggested price is typed, or no value when there is none.
    if (modelo_.cabecalho().maiorDesconto() && modelo_.itens()[item].ipTipoProp == 1 && sugestao.desconto)
        modelo_.digitaDesconto(item, e, sugestao.desconto);
    else
        modelo_.digitaPreco(item, e,
                            sugestao.preco ? std::optional(sugestao.preco->paraDouble()) : std::nullopt);
    // A brand already typed is kept; the suggestion only fills a blank.
    if (e.marca.trimmed().isEmpty())
        e.marca = sugestao.marca;
    return e;
}

bool SugestoesProposta::acimaReferencia(const SugestaoPreco& sugestao) const {
    ItemArmazenado item = modelo_.itens()[sugestao.indiceItem];
    const std::optional<double> preco = edicao(sugestao).preco;
    // The copy takes the edit's price, however it was typed, so CalculaItem judges it without
    // touching the model.
    item.vlrUnt = preco ? std::optional(Dinheiro::deDouble(*preco)) : std::nullopt;
    return CalculaItem(modelo_.cabecalho(), item).acimaReferencia;
}

void SugestoesProposta::aplica(size_t item) {
    if (const SugestaoPreco* s = doItem(item))
        modelo_.grava(item, edicao(*s));
}

SugestoesProposta::Aplicacao SugestoesProposta::aplicaTodas(Modo modo) {
    const std::vector<SugestaoPreco> lista = pendentes();
    std::vector<ItemArmazenado> itens;
    for (const SugestaoPreco& s : lista)
        itens.push_back(modelo_.itens()[s.indiceItem]);
    const ChaveProposta chave = modelo_.cabecalho().chave;
    // Taken before any save, for undo.
    RetratoItens antes(modelo_.banco(), chave, itens);

    Aplicacao resultado;
    bool gravadas = false;
    std::exception_ptr falha;
    {
        // Like a price sheet, the write lock first: the rules read before each save writes.
        Transacao transacao(modelo_.banco(), Transacao::Inicio::ReservandoEscrita);
        try {
            for (const SugestaoPreco& s : lista) {
                // Each item in a unit of its own, so that a refused one leaves nothing behind.
                Transacao unidade(modelo_.banco());
                try {
                    modelo_.grava(s.indiceItem, edicao(s));
                    unidade.confirma();
                    ++resultado.aplicadas;
                } catch (const OperacaoAbortada&) {
                    throw;
                } catch (const Erro& erro) {
                    resultado.recusadas.push_back({s.indiceItem, erro.mensagem()});
                }
            }
            // TomaAsAceitas commits the accepted items despite refusals; any other mode commits
            // only when none was refused.
            if (modo == Modo::TomaAsAceitas || resultado.recusadas.empty()) {
                transacao.confirma();
                gravadas = true;
            }
        } catch (...) {
            // Held until the transaction's scope has closed, so the model is reopened before it is
            // rethrown.
            falha = std::current_exception();
        }
    }
    if (!gravadas) {
        // What the document took in went back with the transaction.
        modelo_.abre(chave);
        if (falha)
            std::rethrow_exception(falha);
        // Nothing was committed, though recusadas still lists the refusals.
        resultado.aplicadas = 0;
        return resultado;
    }
    if (resultado.aplicadas > 0) {
        desfazer_.emplace(std::move(antes), RetratoItens(modelo_.banco(), chave, itens));
        emit mudaram();
    }
    return resultado;
}

void SugestoesProposta::desfaz() {
    if (!desfazer_)
        return;
    // When restaura, given the after snapshot, returns false, kItensMudaram is raised and the
    // model is not reloaded.
    if (!desfazer_->first.restaura(modelo_.banco(), desfazer_->second))
        GeraErro(kItensMudaram);
    modelo_.recarrega();
}
