/*
 * Builds one SELECT over LICITACAO aliased L, with the header columns followed by four derived
 * ones. Both the full list and the single-proposal lookup run it, and leSituacao turns each row
 * into a SituacaoProposta by column offset.
 */
#include "data/propostas/SituacaoPropostas.h"

#include "data/ComandoSql.h"
#include "data/Dialeto.h"
#include "data/LeituraCabecalho.h"

#include <QStringList>

namespace {

// The rows of `tabela` that belong to the proposal of the LICITACAO row aliased L.
QString DaPropostaListada(const QString& tabela) {
    QStringList condicoes;
    // Matches on the five key columns, for example "LOTE.ANO = L.ANO AND LOTE.RED_GESTORA =
    // L.RED_GESTORA AND ...".
    for (const char* nome : {"ANO", "RED_GESTORA", "PROCESSO", "COD_MUNICIPIO", "CPF_CNPJ"})
        condicoes << tabela + u'.' + QLatin1String(nome) + QStringLiteral(" = L.") + QLatin1String(nome);
    return condicoes.join(QStringLiteral(" AND "));
}

QString consulta(const QString& condicao) {
    // The comparison is on text, and COALESCE makes a null date lose to any non-empty one. When
    // both are null, the ELSE branch yields the null DATA_PRECO.
    const QString ultimaAlteracao = QStringLiteral(
        "CASE WHEN COALESCE(L.DATA_ALTERACAO, '') > COALESCE(L.DATA_PRECO, '') THEN L.DATA_ALTERACAO "
        "ELSE L.DATA_PRECO END");
    // Pending when a lot has LOT_VLR_READEQUA > 0 and either READEQUA_EXPORTADA is not 1 (null
    // counts as not) or a line has a zero or null VLR_UNIT.
    const QString pedidoAberto =
        "EXISTS (SELECT 1 FROM LOTE WHERE " + DaPropostaListada("LOTE") +
        " AND LOTE.LOT_VLR_READEQUA > 0) AND (COALESCE(L.READEQUA_EXPORTADA, 0) <> 1 OR EXISTS "
        "(SELECT 1 FROM READEQUA_PROD_LOTE R WHERE " +
        DaPropostaListada("R") + " AND COALESCE(R.VLR_UNIT, 0) = 0))";
    // The order here is the order leSituacao reads: supplier name at k, DATA_EXPORTACAO at k + 1,
    // last change at k + 2, pending flag at k + 3. The supplier subquery gives null when no
    // FORNECEDOR has the CPF_CNPJ.
    return "SELECT " + ColunasCabecalho("L") +
           ", (SELECT F.NOME FROM FORNECEDOR F WHERE F.CPF_CNPJ = L.CPF_CNPJ), L.DATA_EXPORTACAO, " +
           ultimaAlteracao + ", " + pedidoAberto + " FROM LICITACAO L" + condicao;
}

SituacaoProposta leSituacao(const ComandoSql& c) {
    constexpr int k = kNumeroColunasCabecalho;
    // The EXISTS condition comes back as a number, and any nonzero value reads as pending.
    return {LeCabecalho(c), c.texto(k), c.texto(k + 1), c.texto(k + 2), c.inteiro(k + 3) != 0};
}

} // namespace

std::vector<SituacaoProposta> SituacaoPropostas(const QSqlDatabase& db) {
    // Ordinal 23 sorts by the select list's 23rd column, which must stay the last-change column
    // (one-based k + 3) for the newest-first order to hold. NULLS LAST then sends proposals that
    // were never changed to the end.
    ComandoSql c(db, consulta(QStringLiteral(" ORDER BY 23 DESC NULLS LAST, L.ANO DESC, L.PROCESSO DESC")));
    std::vector<SituacaoProposta> lista;
    while (c.proximo())
        lista.push_back(leSituacao(c));
    return lista;
}

std::optional<SituacaoProposta> SituacaoDaProposta(const QSqlDatabase& db, const ChaveProposta& chave) {
    // Without an ORDER BY only the first matching row is read, and no row gives nullopt.
    ComandoSql c(db, consulta(" WHERE " + CondicaoChave("L")));
    chave.liga(c);
    if (!c.proximo())
        return std::nullopt;
    return leSituacao(c);
}
