/*
 * Finds, for each unpriced item of a proposal, the price most recently saved for a matching item
 * in the supplier's other proposals. The constructor prepares three candidate queries (same code
 * and entity, same code anywhere, same text and unit) and a row reader, and loads the other
 * proposals into propostas_, which porChave_ indexes by key text. sugestao tries the kinds in that
 * order. acrescenta keeps only candidates whose proposal is in porChave_, and maisRecente reads
 * their rows newest proposal first, stopping early. SugestoesPreco does it all in one transaction.
 */
#include "data/historico/MemoriaPrecos.h"

#include "data/Dialeto.h"
#include "data/Transacao.h"

#include <algorithm>
#include <utility>

namespace {

// The supplier's items that meet `condicao`, read from the memory's indexes alone: the row and
// the key of the proposal it belongs to.
QString candidatos(const QSqlDatabase& db, const QString& condicao) {
    // Column 0 is the row's identity, read back by the row reader; column 1 is the proposal's key
    // text, which acrescenta looks up in porChave_.
    return "SELECT " + IdentidadeLinha(db, QStringLiteral("h")) + ", " + ChaveTexto(QStringLiteral("h")) +
           " FROM LIC_PRODUTO h WHERE h.CPF_CNPJ = :CPF_CNPJ AND " + condicao;
}

} // namespace

MemoriaPrecos::MemoriaPrecos(const QSqlDatabase& db, const ChaveProposta& proposta)
    : mesmaEntidade_(db, candidatos(db, "h.COD_PRODUTO = :COD_PRODUTO AND h.COD_MUNICIPIO = :COD_MUNICIPIO "
                                        "AND h.RED_GESTORA = :RED_GESTORA")),
      qualquerEntidade_(db, candidatos(db, "h.COD_PRODUTO = :COD_PRODUTO")),
      mesmoTexto_(db, candidatos(db, "h.DESC_PRODUTO = :TEXTO AND " +
                                         IgualSemCaixa("COALESCE(h.UND_SIGLA, '')", ":UND_SIGLA"))),
      linha_(db, "SELECT VLR_UNT, ITE_PERC_DESC, MARCA, DATA_PRECO FROM LIC_PRODUTO WHERE " +
                     NaLinha(db, "LIC_PRODUTO", ":LINHA")),
      textos_(db) {
    // The supplier is bound here once and never rebound; sugestao binds only the per-item
    // parameters.
    for (ComandoSql* c : {&mesmaEntidade_, &qualquerEntidade_, &mesmoTexto_})
        c->ligaTexto(c->parametro(":CPF_CNPJ"), proposta.cpfCnpj);
    mesmaEntidade_.ligaTexto(mesmaEntidade_.parametro(":COD_MUNICIPIO"), proposta.municipio);
    mesmaEntidade_.ligaInteiro(mesmaEntidade_.parametro(":RED_GESTORA"), proposta.redGestora);
    carregaPropostas(db, proposta);
}

// The proposal itself is left out, so that its items are never candidates.
void MemoriaPrecos::carregaPropostas(const QSqlDatabase& db, const ChaveProposta& propria) {
    // propostas_ leaves out the proposal itself, so its own rows find no key in porChave_ and are
    // dropped.
    propostas_ = PropostasDoFornecedor(db, propria);
    for (std::size_t p = 0; p < propostas_.size(); ++p)
        porChave_.insert(propostas_[p].chaveTexto, int(p));
}

void MemoriaPrecos::acrescenta(ComandoSql& consulta, std::vector<Candidato>& candidatos) const {
    while (consulta.proximo()) {
        // The value is a position in propostas_, which is sorted by oldest latest price first, so
        // a higher position means a newer proposal.
        const auto p = porChave_.constFind(consulta.texto(1));
        if (p != porChave_.constEnd())
            candidatos.push_back({consulta.inteiro(0), *p});
    }
    // Reset so the same statement can run again with the next item's bindings.
    consulta.reinicia();
}

// Reads the candidates' rows, newest proposal first, while their proposal may still hold a price
// more recent than the best found.
std::optional<SugestaoPreco> MemoriaPrecos::maisRecente(std::vector<Candidato>& candidatos) {
    // Sorted descending by proposal position, then by row, so the newest proposal is read first.
    std::sort(candidatos.begin(), candidatos.end(), [](const Candidato& a, const Candidato& b) {
        return std::pair(a.proposta, a.linha) > std::pair(b.proposta, b.linha);
    });
    std::optional<SugestaoPreco> melhor;
    QString dataMelhor;
    for (const Candidato& c : candidatos) {
        const PropostaDoHistorico& proposta = propostas_[c.proposta];
        // A proposal's latest price date is never older than any of its prices, and the rest of
        // the list is no newer. Once that date is not later than the best date found, no remaining
        // row can beat the best.
        if (melhor && proposta.ultimoPreco <= dataMelhor)
            break;
        // Position 1 is the statement's only parameter, :LINHA.
        linha_.ligaInteiro(1, c.linha);
        // Rows with a NULL or non-positive price are skipped. ISO texts compare in time order, and
        // on an equal date the row found first is kept.
        if (linha_.proximo() && !linha_.vazio(0) && linha_.real(0) > 0 &&
            (!melhor || linha_.texto(3) > dataMelhor)) {
            dataMelhor = linha_.texto(3);
            melhor.emplace();
            melhor->preco = Dinheiro::deDouble(linha_.real(0));
            melhor->desconto = linha_.realOpcional(1);
            melhor->marca = linha_.texto(2);
            melhor->origem = proposta.chave;
            melhor->entidade = proposta.entidade;
            // An empty or unparsable date gives an invalid QDateTime.
            melhor->data = QDateTime::fromString(dataMelhor, Qt::ISODate);
        }
        linha_.reinicia();
    }
    return melhor;
}

std::optional<SugestaoPreco> MemoriaPrecos::sugestao(const ItemArmazenado& item) {
    const std::pair<ComandoSql*, Correspondencia> porCodigo[] = {
        {&mesmaEntidade_, Correspondencia::CodigoNaEntidade},
        {&qualquerEntidade_, Correspondencia::CodigoEmOutraEntidade}};
    std::vector<Candidato> lista;
    std::optional<SugestaoPreco> achada;
    // Returns at the first kind that yields a price, so a same-entity match wins even over a newer
    // price found elsewhere.
    for (const auto& [consulta, tipo] : porCodigo) {
        consulta->ligaInteiro(consulta->parametro(":COD_PRODUTO"), item.codProduto);
        lista.clear();
        acrescenta(*consulta, lista);
        if ((achada = maisRecente(lista))) {
            achada->correspondencia = tipo;
            return achada;
        }
    }
    if (item.descProduto.isEmpty())
        return std::nullopt;
    lista.clear();
    mesmoTexto_.ligaTexto(mesmoTexto_.parametro(":UND_SIGLA"), item.undSigla);
    // Candidates from every like text are pooled into one list, so the newest price among all of
    // them wins.
    for (const QString& texto : textos_.de(item.descProduto)) {
        mesmoTexto_.ligaTexto(mesmoTexto_.parametro(":TEXTO"), texto);
        acrescenta(mesmoTexto_, lista);
    }
    if ((achada = maisRecente(lista)))
        achada->correspondencia = Correspondencia::TextoSemelhante;
    return achada;
}

std::vector<SugestaoPreco> SugestoesPreco(const QSqlDatabase& db, const ChaveProposta& proposta,
                                          const std::vector<ItemArmazenado>& itens) {
    // One reading for them all: one picture of the data, and the database's lock taken once
    // instead of at every statement.
    Transacao leitura(db);
    // Built inside the transaction so that the proposal list and the candidates come from the same
    // picture of the data.
    MemoriaPrecos memoria(db, proposta);
    std::vector<SugestaoPreco> sugestoes;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (itens[i].comPreco())
            continue;
        if (std::optional<SugestaoPreco> s = memoria.sugestao(itens[i])) {
            // The position is the item's index in `itens`, counting the priced items that were
            // skipped.
            s->indiceItem = i;
            sugestoes.push_back(std::move(*s));
        }
    }
    leitura.confirma();
    return sugestoes;
}
