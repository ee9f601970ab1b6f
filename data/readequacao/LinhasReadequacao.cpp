/*
 * Reads, counts, deletes and prices the proposal's READEQUA_PROD_LOTE lines. Each statement is a
 * ConsultaLote, so the key, and the lot when one is given, are bound where the statement is built.
 */
#include "data/readequacao/LinhasReadequacao.h"

#include "data/readequacao/ConsultaLote.h"
#include "data/LinhasAlteradas.h"

namespace {

const QString kLinhas = QStringLiteral("READEQUA_PROD_LOTE");

// The LEFT JOIN keeps lines whose item the proposal lacks. Their DESC_PRODUTO comes back null, and
// the P.SEQ IS NOT NULL column marks them false.
std::vector<LinhaReadequacao> linhas(const QSqlDatabase& db, const ChaveProposta& chave,
                                     std::optional<int> nroLote) {
    // Every line the checks add up shows, an item the proposal lacks included.
    ConsultaLote c(db,
                   "SELECT R.NRO_LOTE, R.SEQ, R.COD_PRODUTO, P.DESC_PRODUTO, R.QTDE, R.VLR_UNIT, "
                   "P.SEQ IS NOT NULL "
                   "FROM READEQUA_PROD_LOTE R LEFT JOIN LIC_PRODUTO P ON P.ANO = R.ANO AND P.SEQ = R.SEQ "
                   "AND P.COD_PRODUTO = R.COD_PRODUTO AND P.PROCESSO = R.PROCESSO "
                   "AND P.COD_MUNICIPIO = R.COD_MUNICIPIO AND P.RED_GESTORA = R.RED_GESTORA "
                   "AND P.CPF_CNPJ = R.CPF_CNPJ WHERE " +
                       (nroLote ? CondicaoLote(QStringLiteral("R")) : CondicaoChave(QStringLiteral("R"))) +
                       " ORDER BY R.NRO_LOTE, R.SEQ",
                   chave, nroLote);
    std::vector<LinhaReadequacao> todas;
    while (c.proximo())
        todas.push_back({int(c.inteiro(0)), int(c.inteiro(1)), c.inteiro(2), c.texto(3), c.realOpcional(4),
                         c.realOpcional(5), c.inteiro(6) != 0});
    return todas;
}

} // namespace

std::vector<LinhaReadequacao> LinhasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave,
                                                int nroLote) {
    return linhas(db, chave, nroLote);
}

std::vector<LinhaReadequacao> LinhasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    return linhas(db, chave, std::nullopt);
}

int ContaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    ConsultaLote c(db, "SELECT COUNT(*) FROM READEQUA_PROD_LOTE WHERE " + CondicaoChave(kLinhas), chave);
    // COUNT(*) always returns one row, even with no lines, so the step's result is not checked.
    c.proximo();
    return int(c.inteiro(0));
}

void ApagaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    ConsultaLote(db, "DELETE FROM READEQUA_PROD_LOTE WHERE " + CondicaoChave(kLinhas), chave).executa();
}

bool GravaValorLinha(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, int seq, double valor,
                     std::optional<qint64> codProduto) {
    // Without codProduto, every line of that SEQ in the lot gets the value.
    ConsultaLote c(db,
                   "UPDATE READEQUA_PROD_LOTE SET VLR_UNIT = :VLR WHERE " + CondicaoLote(kLinhas) +
                       " AND SEQ = :SEQ" + (codProduto ? " AND COD_PRODUTO = :COD_PRODUTO" : ""),
                   chave, nroLote);
    // Parameters are bound by name, so the order of these bindings does not matter.
    if (codProduto)
        c.ligaInteiro(c.parametro(":COD_PRODUTO"), *codProduto);
    c.ligaReal(c.parametro(":VLR"), valor);
    c.ligaInteiro(c.parametro(":SEQ"), seq);
    c.executa();
    // The result is whether LinhasAlteradas reports any row for the update just run.
    return LinhasAlteradas(db) > 0;
}
