/*
 * The data steps of a schema upgrade. Each reads rows with one ComandoSql and writes with a second
 * one, prepared once and bound again for every row. CopiaColuna and DerivaTipoCota collect SQLite
 * rowids first and then update by rowid. MigraMarcas and MigraQuantidades write while their read
 * is still open.
 */
#include "data/MigracaoDados.h"

#include "core/TipoCota.h"
#include "data/ComandoSql.h"

#include <cmath>
#include <utility>
#include <vector>

void CopiaColuna(const QSqlDatabase& db, const QString& tabela, const QString& de, const QString& para) {
    // Rows are listed first and written after, so the scan never meets a row it has changed.
    std::vector<qint64> linhas;
    {
        // The block ends the read before any write begins.
        ComandoSql leitura(db, QStringLiteral("SELECT rowid FROM %1").arg(tabela));
        while (leitura.proximo())
            linhas.push_back(leitura.inteiro(0));
    }
    // ?1 is bound once and serves both places it appears. For example, LOTE, A, B gives UPDATE
    // LOTE SET B = (SELECT A FROM LOTE AS o WHERE o.rowid = ?1) WHERE rowid = ?1.
    ComandoSql escrita(db, QStringLiteral("UPDATE %1 SET %2 = (SELECT %3 FROM %1 AS o WHERE o.rowid = ?1) "
                                          "WHERE rowid = ?1")
                               .arg(tabela, para, de));
    for (qint64 linha : linhas) {
        escrita.ligaInteiro(1, linha);
        escrita.executa();
    }
}

void DerivaTipoCota(const QSqlDatabase& db) {
    std::vector<std::pair<qint64, int>> codigos;
    {
        ComandoSql leitura(db, "SELECT rowid, COTA_PRODUTO FROM LIC_PRODUTO");
        while (leitura.proximo())
            if (!leitura.vazio(1))
                codigos.emplace_back(leitura.inteiro(0), TipoCota(leitura.real(1)));
    }
    ComandoSql escrita(db, "UPDATE LIC_PRODUTO SET TIPO_COTA = ?1 WHERE rowid = ?2");
    for (const auto& [linha, codigo] : codigos) {
        escrita.ligaInteiro(1, codigo);
        escrita.ligaInteiro(2, linha);
        escrita.executa();
    }
}

void MigraMarcas(const QSqlDatabase& db) {
    ComandoSql leitura(db,
                       "SELECT ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ, MARCA "
                       "FROM PRODUTO_MARCA");
    // Select column i binds ?i+1, so MARCA lands on ?8. A brand row that matches no item changes
    // nothing; when several rows match the same item, the last one read wins.
    ComandoSql escrita(db, "UPDATE LIC_PRODUTO SET MARCA = ?8 WHERE ANO = ?1 AND PROCESSO = ?2 "
                           "AND COD_MUNICIPIO = ?3 AND RED_GESTORA = ?4 AND CPF_CNPJ = ?5 "
                           "AND COD_PRODUTO = ?6 AND SEQ = ?7");
    while (leitura.proximo()) {
        for (int i = 0; i < 8; ++i)
            escrita.ligaColuna(i + 1, leitura, i);
        escrita.executa();
    }
}

void MigraQuantidades(const QSqlDatabase& db) {
    ComandoSql leitura(db,
                       "SELECT SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE "
                       "FROM LIC_PRODUTO");
    // Each LIC_PRODUTO row gives one quantity row, with SEQ_ITEM 1 and its item's QTDE.
    ComandoSql escrita(
        db, "INSERT INTO LIC_PRODUTO_QTDE (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, "
            "COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE) VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    while (leitura.proximo()) {
        for (int i = 0; i < 8; ++i)
            escrita.ligaColuna(i + 1, leitura, i);
        // The product code is a whole number.
        if (leitura.vazio(1))
            escrita.ligaNulo(2);
        else
            escrita.ligaInteiro(2, std::llround(leitura.real(1)));
        escrita.executa();
    }
}
