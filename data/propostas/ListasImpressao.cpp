/*
 * Each function runs one fixed statement and copies its rows, already sorted by name in SQL, into
 * a vector for the report dialog.
 */
#include "data/propostas/ListasImpressao.h"

#include "data/ComandoSql.h"

std::vector<FornecedorImpressao> ListaFornecedoresImpressao(const QSqlDatabase& db) {
    ComandoSql c(db, QStringLiteral("SELECT NOME, CPF_CNPJ FROM FORNECEDOR ORDER BY NOME"));
    std::vector<FornecedorImpressao> lista;
    while (c.proximo())
        lista.push_back({c.texto(0), c.texto(1)});
    return lista;
}

std::vector<EntidadeImpressao> ListaEntidadesImpressao(const QSqlDatabase& db) {
    // DISTINCT applies to the pair, so a DES_GESTORA stored with two COD_MUNICIPIO values gives
    // two entries.
    ComandoSql c(db, QStringLiteral("SELECT DISTINCT DES_GESTORA, COD_MUNICIPIO FROM LICITACAO "
                                    "ORDER BY DES_GESTORA"));
    std::vector<EntidadeImpressao> lista;
    while (c.proximo())
        lista.push_back({c.texto(0), c.texto(1)});
    return lista;
}
