#pragma once

#include "data/ChaveProposta.h"
#include "data/PropostaArmazenada.h"
#include "data/Transacao.h"
#include "data/sqlite/ComandoSqlite.h"
#include "services/ProgressoImportacao.h"

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

class Prompter;
struct DadosGeraisArquivo;

// The writing phase shared by the process import and the proposal restore. Everything it writes
// goes into one transaction, opened here and committed by `confirma`: until then a failure, a
// refused question or a crash leaves the database as it was before the import.
class GravacaoProposta {
public:
    GravacaoProposta(const QSqlDatabase& db, Prompter& prompter, ProgressoImportacao& progresso,
                     const ChaveProposta& chave);
    // Without `confirma`, everything is rolled back: a refused import leaves the file as it was,
    // byte for byte.
    GravacaoProposta(const GravacaoProposta&) = delete;
    GravacaoProposta& operator=(const GravacaoProposta&) = delete;

    const QSqlDatabase& banco() const { return db_; }
    const ChaveProposta& chave() const { return chave_; }

    // When the proposal already exists, asks whether to replace it and deletes its rows on OK;
    // Cancel stops the import silently.
    void substituiExistente();
    // The LICITACAO row. Only a restored proposal knows the version that generated it; without
    // `versaoGeracao` the column is left out of the insert.
    void gravaCabecalho(const DadosGeraisArquivo& d, std::optional<int> versaoGeracao);
    // The LOTE row of a lot is made from the first item that names it: when no row of the
    // proposal has this lot number (and, with `comDescricao`, this description; both compared
    // ignoring letter case), one is written from `lote`.
    void garanteLote(const LoteArmazenado& lote, bool comDescricao);

    // Step 3 of both imports: one LIC_PRODUTO_QTDE row per requested quantity.
    template <typename Item, typename Quantidade>
    void gravaQuantidades(const std::vector<Item>& itens, const std::vector<Quantidade>& quantidades);

    // Writes everything to disk; success may be reported only after this.
    void confirma();

private:
    void mostraPassoQuantidades(int total);

    QSqlDatabase db_;
    // Declared before the statements, so they are finished before it rolls back.
    Transacao transacao_;
    std::optional<ComandoSqlite> procuraLote_[2];
    std::optional<ComandoSqlite> insereLote_;
    Prompter& prompter_;
    ProgressoImportacao& progresso_;
    ChaveProposta chave_;
    QSet<QString> lotesConhecidos_;
};

template <typename Item, typename Quantidade>
void GravacaoProposta::gravaQuantidades(const std::vector<Item>& itens,
                                        const std::vector<Quantidade>& quantidades) {
    mostraPassoQuantidades(int(quantidades.size()));
    ComandoSqlite insere(db_, QStringLiteral("INSERT INTO LIC_PRODUTO_QTDE (SEQ, SEQ_ITEM, COD_PRODUTO, ANO, "
                                             "PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE) VALUES "
                                             "(:SEQ, :SEQ_ITEM, :COD_PRODUTO, :ANO, :PROCESSO, "
                                             ":COD_MUNICIPIO, :RED_GESTORA, :CPF_CNPJ, :QTDE)"));
    chave_.liga(insere);
    const int seq = insere.parametro(":SEQ");
    const int seqItem = insere.parametro(":SEQ_ITEM");
    const int codProduto = insere.parametro(":COD_PRODUTO");
    const int qtde = insere.parametro(":QTDE");
    for (const Quantidade& q : quantidades) {
        const Item& item = itens[size_t(q.item)];
        insere.ligaInteiro(seq, item.seq);
        insere.ligaInteiro(seqItem, q.seqItem);
        insere.ligaInteiro(codProduto, item.codigoProd);
        insere.ligaReal(qtde, q.quantidade);
        insere.executa();
        progresso_.avanca();
    }
}
