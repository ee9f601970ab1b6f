#pragma once

#include "data/ComandoSql.h"
#include "data/PropostaArmazenada.h"
#include "data/historico/PropostasDoFornecedor.h"
#include "data/historico/SugestaoPreco.h"
#include "data/historico/TextosSemelhantes.h"

#include <QHash>
#include <QSqlDatabase>
#include <optional>
#include <vector>

// The prices a supplier gave in its stored proposals, offered again for the items of one of its
// proposals. Only the priced items of the same supplier's other proposals count. An item is
// matched, best first, by its product code at the same entity, by its product code at any entity,
// then by a like product text (TextosSemelhantes) with the same unit; within the best kind found,
// the most recently saved price wins.
//
// Each item costs a few indexed reads, whatever the size of the history, and of the history only
// the list of the supplier's proposals is held: the candidates come from indexes that name their
// proposal, and their rows are read newest proposal first (by LICITACAO.DATA_PRECO, never older
// than a price of its proposal) only while one of them can still be more recent than the best found.
class MemoriaPrecos {
public:
    MemoriaPrecos(const QSqlDatabase& db, const ChaveProposta& proposta);

    // The price to offer for `item`, one of the proposal's items; nullopt when the supplier never
    // priced a product like it elsewhere. Its indiceItem is left for the caller.
    std::optional<SugestaoPreco> sugestao(const ItemArmazenado& item);

private:
    struct Candidato {
        qint64 linha;
        int proposta; // in propostas_
    };

    void carregaPropostas(const QSqlDatabase& db, const ChaveProposta& propria);
    void acrescenta(ComandoSql& consulta, std::vector<Candidato>& candidatos) const;
    std::optional<SugestaoPreco> maisRecente(std::vector<Candidato>& candidatos);

    std::vector<PropostaDoHistorico> propostas_; // the supplier's other proposals, oldest latest price first
    QHash<QString, int> porChave_;
    ComandoSql mesmaEntidade_;
    ComandoSql qualquerEntidade_;
    ComandoSql mesmoTexto_;
    ComandoSql linha_;
    TextosSemelhantes textos_;
};

// The suggestions for the unpriced items among `itens`, the proposal's items in their order, read
// in one unit of work.
std::vector<SugestaoPreco> SugestoesPreco(const QSqlDatabase& db, const ChaveProposta& proposta,
                                          const std::vector<ItemArmazenado>& itens);
