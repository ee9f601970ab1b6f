#include "services/ConsultasReadequacao.h"

#include "core/Arredondamento.h"
#include "data/sqlite/ComandoSqlite.h"

namespace {

const QString kLinhas = QStringLiteral("READEQUA_PROD_LOTE");

QString condicaoLote(const QString& tabela) {
    return CondicaoChave(tabela) + " AND " + tabela + ".NRO_LOTE = :NRO_LOTE";
}

// A statement over one proposal, or one lot of it when `nroLote` is given.
class Consulta : public ComandoSqlite {
public:
    Consulta(const QSqlDatabase& db, const QString& sql, const ChaveProposta& chave,
             std::optional<int> nroLote = std::nullopt)
        : ComandoSqlite(db, sql) {
        chave.liga(*this);
        if (nroLote)
            ligaInteiro(parametro(":NRO_LOTE"), *nroLote);
    }
};

} // namespace

int ContaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    Consulta c(db, "SELECT COUNT(*) FROM READEQUA_PROD_LOTE WHERE " + CondicaoChave(kLinhas), chave);
    c.proximo();
    return int(c.inteiro(0));
}

void ApagaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    Consulta(db, "DELETE FROM READEQUA_PROD_LOTE WHERE " + CondicaoChave(kLinhas), chave).executa();
}

double SomaReadequacaoLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote) {
    Consulta c(db, "SELECT SUM(VLR_UNIT * QTDE) FROM READEQUA_PROD_LOTE WHERE " + condicaoLote(kLinhas),
               chave, nroLote);
    c.proximo();
    return c.nulo(0) ? 0 : c.real(0);
}

bool LoteComValorZerado(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote) {
    Consulta c(db,
               "SELECT COUNT(*) FROM READEQUA_PROD_LOTE WHERE " + condicaoLote(kLinhas) +
                   " AND (READEQUA_PROD_LOTE.VLR_UNIT = 0 OR READEQUA_PROD_LOTE.VLR_UNIT IS NULL)",
               chave, nroLote);
    c.proximo();
    return c.inteiro(0) > 0;
}

void GravaValorLote(const QSqlDatabase& db, const ChaveProposta& chave, int nroLote, const char* coluna,
                    double valor) {
    Consulta c(db,
               QStringLiteral("UPDATE LOTE SET %1 = :VLR WHERE ").arg(QLatin1String(coluna)) +
                   condicaoLote(QStringLiteral("LOTE")),
               chave, nroLote);
    c.ligaReal(c.parametro(":VLR"), ArredondaDecimais(4, valor));
    c.executa();
}

namespace {

std::vector<LinhaReadequacao> linhas(const QSqlDatabase& db, const ChaveProposta& chave,
                                     std::optional<int> nroLote) {
    // Every line the checks add up shows, an item the proposal lacks included.
    Consulta c(db,
               "SELECT R.NRO_LOTE, R.SEQ, R.COD_PRODUTO, P.DESC_PRODUTO, R.QTDE, R.VLR_UNIT, "
               "P.SEQ IS NOT NULL "
               "FROM READEQUA_PROD_LOTE R LEFT JOIN LIC_PRODUTO P ON P.ANO = R.ANO AND P.SEQ = R.SEQ "
               "AND P.COD_PRODUTO = R.COD_PRODUTO AND P.PROCESSO = R.PROCESSO "
               "AND P.COD_MUNICIPIO = R.COD_MUNICIPIO AND P.RED_GESTORA = R.RED_GESTORA "
               "AND P.CPF_CNPJ = R.CPF_CNPJ WHERE " +
                   (nroLote ? condicaoLote(QStringLiteral("R")) : CondicaoChave(QStringLiteral("R"))) +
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

std::map<int, SomaLoteReadequacao> SomasReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    Consulta c(
        db,
        "SELECT NRO_LOTE, SUM(VLR_UNIT * QTDE), "
        "SUM(CASE WHEN VLR_UNIT = 0 OR VLR_UNIT IS NULL THEN 1 ELSE 0 END) FROM READEQUA_PROD_LOTE WHERE " +
            CondicaoChave(kLinhas) + " GROUP BY NRO_LOTE",
        chave);
    std::map<int, SomaLoteReadequacao> somas;
    while (c.proximo())
        somas[int(c.inteiro(0))] = {c.nulo(1) ? 0 : c.real(1), c.inteiro(2) > 0};
    return somas;
}

std::vector<LoteReadequacao> LotesReadequacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    Consulta c(db,
               "SELECT NRO_LOTE, DESC_LOTE, LOT_VLR_READEQUA, LOT_VLR_READEQ_NEW FROM LOTE WHERE " +
                   CondicaoChave(QStringLiteral("LOTE")) + " ORDER BY NRO_LOTE",
               chave);
    std::vector<LoteReadequacao> lotes;
    while (c.proximo())
        lotes.push_back({int(c.inteiro(0)), c.texto(1), c.realOpcional(2), c.realOpcional(3)});
    return lotes;
}
