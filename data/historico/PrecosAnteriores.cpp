/*
 * For each product a proposal prices, finds the supplier's most recently saved positive price for
 * the same product code in its other proposals, preferring the same entity. PrecosAnteriores first
 * selects, in one statement, the priced codes that occur in another of the supplier's proposals.
 * For each code, BuscaPrecoAnterior asks naEntidade_ first; only when that finds nothing does it
 * walk the other proposals, newest first, with precos_. Everything is read inside one transaction.
 */
#include "data/historico/PrecosAnteriores.h"

#include "data/ComandoSql.h"
#include "data/Transacao.h"
#include "data/historico/PropostasDoFornecedor.h"

#include <optional>
#include <vector>

namespace {

class BuscaPrecoAnterior {
public:
    BuscaPrecoAnterior(const QSqlDatabase& db, const ChaveProposta& propria)
        : propostas_(PropostasDoFornecedor(db, propria)),
          precos_(db, "SELECT VLR_UNT, COALESCE(DATA_PRECO, '') FROM LIC_PRODUTO WHERE CPF_CNPJ = :CPF_CNPJ "
                      "AND COD_PRODUTO = :COD_PRODUTO AND COD_MUNICIPIO = :COD_MUNICIPIO AND "
                      "RED_GESTORA = :RED_GESTORA AND ANO = :ANO AND PROCESSO = :PROCESSO AND VLR_UNT > 0"),
          naEntidade_(db,
                      "SELECT VLR_UNT, COALESCE(DATA_PRECO, '') FROM LIC_PRODUTO h WHERE h.CPF_CNPJ = "
                      ":CPF_CNPJ AND h.COD_PRODUTO = :COD_PRODUTO AND h.COD_MUNICIPIO = :COD_MUNICIPIO AND "
                      "h.RED_GESTORA = :RED_GESTORA AND h.VLR_UNT > 0 AND NOT (" +
                          CondicaoChave(QStringLiteral("h")) + ")") {
        // precos_ keeps only the supplier fixed; its key parameters are rebound for each proposal
        // in emQualquerEntidade.
        precos_.ligaTexto(precos_.parametro(":CPF_CNPJ"), propria.cpfCnpj);
        // Binds the proposal's key parameters, so the NOT (...) condition leaves the proposal's
        // own rows out.
        propria.liga(naEntidade_);
    }

    std::optional<Dinheiro> de(qint64 codProduto) {
        naEntidade_.ligaInteiro(naEntidade_.parametro(":COD_PRODUTO"), codProduto);
        // A price at the same entity is returned even when a newer one exists elsewhere.
        if (std::optional<Dinheiro> preco = maisRecente(naEntidade_))
            return preco;
        precos_.ligaInteiro(precos_.parametro(":COD_PRODUTO"), codProduto);
        return emQualquerEntidade();
    }

private:
    // The newest of the prices `consulta` reads, each with its date; consulta is left ready again.
    struct Melhor {
        std::optional<Dinheiro> preco;
        QString data;
    };
    static void acrescenta(ComandoSql& consulta, Melhor& melhor) {
        while (consulta.proximo())
            if (!melhor.preco || consulta.texto(1) > melhor.data) {
                melhor.preco = Dinheiro::deDouble(consulta.real(0));
                melhor.data = consulta.texto(1);
            }
        consulta.reinicia();
    }

    static std::optional<Dinheiro> maisRecente(ComandoSql& consulta) {
        Melhor melhor;
        acrescenta(consulta, melhor);
        return melhor.preco;
    }

    // The supplier's proposals are few next to their items: they are asked one by one, newest
    // first, only while one may still hold a price more recent than the best found.
    std::optional<Dinheiro> emQualquerEntidade() {
        Melhor melhor;
        // propostas_ runs from oldest to newest, so reverse iteration visits the newest proposal
        // first.
        for (auto p = propostas_.crbegin(); p != propostas_.crend(); ++p) {
            // When a proposal's latest price date is not later than the best date, neither it nor
            // any older proposal can hold a newer price.
            if (melhor.preco && p->ultimoPreco <= melhor.data)
                break;
            precos_.ligaTexto(precos_.parametro(":COD_MUNICIPIO"), p->chave.municipio);
            precos_.ligaInteiro(precos_.parametro(":RED_GESTORA"), p->chave.redGestora);
            precos_.ligaInteiro(precos_.parametro(":ANO"), p->chave.ano);
            precos_.ligaTexto(precos_.parametro(":PROCESSO"), p->chave.processo);
            acrescenta(precos_, melhor);
        }
        return melhor.preco;
    }

    const std::vector<PropostaDoHistorico> propostas_;
    ComandoSql precos_;
    ComandoSql naEntidade_;
};

} // namespace

QHash<qint64, Dinheiro> PrecosAnteriores(const QSqlDatabase& db, const ChaveProposta& proposta) {
    Transacao leitura(db);
    // The codes priced above zero in this proposal that have any row in another of the supplier's
    // proposals. That row need not be priced, so busca.de may still find nothing, which the check
    // below handles.
    ComandoSql comHistorico(db, "SELECT DISTINCT i.COD_PRODUTO FROM LIC_PRODUTO i WHERE " +
                                    CondicaoChave(QStringLiteral("i")) +
                                    " AND i.VLR_UNT > 0 AND EXISTS (SELECT 1 FROM LIC_PRODUTO h WHERE "
                                    "h.CPF_CNPJ = :CPF_CNPJ AND h.COD_PRODUTO = i.COD_PRODUTO AND NOT (" +
                                    CondicaoChave(QStringLiteral("h")) + "))");
    proposta.liga(comHistorico);
    BuscaPrecoAnterior busca(db, proposta);
    QHash<qint64, Dinheiro> precos;
    while (comHistorico.proximo()) {
        const qint64 codigo = comHistorico.inteiro(0);
        if (const std::optional<Dinheiro> preco = busca.de(codigo))
            precos.insert(codigo, *preco);
    }
    // Reset before the transaction is confirmed.
    comHistorico.reinicia();
    leitura.confirma();
    return precos;
}
