/*
 * Writes an imported proposal inside one transaction that opens with the object. Callers use the
 * order `substituiExistente`, `grava`, `confirma`. Replacing asks first and deletes the old rows,
 * and writing reports each part of the proposal as a progress step. `confirma` registers the
 * proposal with `AvisoPropostas` and then commits.
 */
#include "services/GravacaoProposta.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/propostas/ApagaProposta.h"
#include "data/propostas/GravaProposta.h"
#include "services/AvisoPropostas.h"
#include "services/ProgressoImportacao.h"
#include "services/TextosImportacao.h"

#include <QSet>

namespace {

// An empty sub-item is stored as no value, which the table's key would let through twice.
void recusaItensRepetidos(const std::vector<ItemArmazenado>& itens) {
    // Each key joins Seq, product code and sub-item with '|'. For example, Seq 3, product 120 and
    // an empty sub-item give "3|120|". The first repeat raises Erro before any row is written.
    QSet<QString> chaves;
    for (const ItemArmazenado& item : itens) {
        const QString seq = QString::number(item.seq);
        const QString codigo = QString::number(item.codProduto);
        const QString chave = seq + '|' + codigo + '|' + item.iteSubItem;
        if (chaves.contains(chave))
            GeraErro(QStringLiteral(
                         "Violação de chave: o item %1 (produto %2) aparece mais de uma vez no arquivo.")
                         .arg(seq, codigo));
        chaves.insert(chave);
    }
}

} // namespace

GravacaoProposta::GravacaoProposta(const QSqlDatabase& db, Prompter& prompter, ProgressoImportacao& progresso,
                                   const ChaveProposta& chave)
    : db_(db), transacao_(db_), prompter_(prompter), progresso_(progresso), chave_(chave) {}

void GravacaoProposta::substituiExistente() {
    if (!PropostaExiste(db_, chave_))
        return;
    // Cancel throws OperacaoAbortada before anything is deleted, and the open transaction is
    // rolled back.
    if (!prompter_.askOkCancel(Pergunta::SubstituirProposta, TextosImportacao::kSubstituir))
        throw OperacaoAbortada();
    // The deletion shows as a step of four units. Each unit is advanced by `ApagaProposta`'s
    // callback.
    progresso_.mostraPasso(TextosImportacao::kApagando, 4);
    ApagaProposta(db_, chave_, [this] { progresso_.avanca(); });
}

void GravacaoProposta::grava(const PropostaArmazenada& proposta, bool passoMarcas) {
    recusaItensRepetidos(proposta.itens);
    // A file that is neither by lot nor by item has no item step.
    const bool passoItens = proposta.cabecalho.porLote() || proposta.cabecalho.porItem();
    AcompanhaGravacao acompanha;
    acompanha.inicia = [&](ParteProposta parte, int linhas) {
        switch (parte) {
        case ParteProposta::Cabecalho:
            progresso_.mostraPasso(TextosImportacao::kPasso1, linhas);
            break;
        case ParteProposta::Itens:
            if (passoItens)
                progresso_.mostraPasso(TextosImportacao::kPasso2, linhas);
            break;
        case ParteProposta::Quantidades:
            progresso_.mostraPasso(TextosImportacao::kPasso3, linhas);
            break;
        case ParteProposta::Marcas:
            if (passoMarcas)
                progresso_.mostraPasso(TextosImportacao::kPasso4, linhas);
            break;
        }
    };
    // Every row `GravaProposta` reports as written advances the step currently shown.
    acompanha.gravou = [this] { progresso_.avanca(); };
    GravaProposta(db_, proposta, acompanha);
}

void GravacaoProposta::confirma() {
    // The proposal is registered before the commit, while the transaction is still open.
    AvisoPropostas::instancia().registra(db_, chave_);
    transacao_.confirma();
}
