/*
 * Test fixture that builds one small proposal in a temporary database and opens it in a
 * ModeloProposta. sql and valor run statements and single-value queries on the BancoOfertix
 * connection. cria inserts the supplier, the process, each lot once, each item and its quantity
 * rows, all under the key in kChave, and then opens modelo on that key. Tests call cria before
 * touching modelo. banco is declared before modelo, so the temporary database exists when modelo
 * is built from banco.db().
 */
#pragma once

#include "support/BancoTemporario.h"

#include "core/Erro.h"
#include "services/ModeloProposta.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

// A small proposal built row by row in a fresh database, opened in the proposal model.

inline const ChaveProposta kChave{2024, "15/2024", "4205407", 3, "12345678000195"};

// Splits on every ';', so a statement must not carry a semicolon inside a string literal; empty
// pieces are skipped, and the first failing statement fails the test and stops the loop, showing
// the driver's error and the statement.
inline void sql(const QString& comandos) {
    for (const QString& comando : comandos.split(';', Qt::SkipEmptyParts)) {
        if (comando.trimmed().isEmpty())
            continue;
        QSqlQuery q(BancoOfertix());
        ASSERT_TRUE(q.exec(comando)) << q.lastError().text().toStdString() << "\n" << comando.toStdString();
    }
}

// Returns the first column of the first row, for queries that yield one value; a query that fails
// or returns no row is reported as a test failure.
inline QVariant valor(const QString& consulta) {
    QSqlQuery q(BancoOfertix());
    EXPECT_TRUE(q.exec(consulta) && q.next()) << consulta.toStdString();
    return q.value(0);
}

// One item of the fixture proposal: its quantity rows go in as given.
struct ItemTeste {
    // Item SEQ; COD_PRODUTO is always 1000 + seq, both in LIC_PRODUTO and in its quantity rows.
    int seq;
    double cota = 0;
    // Spliced as raw SQL: the default "NULL" stores no price, and a digit string such as "2"
    // stores that number.
    QString preco = "NULL";
    // Each entry becomes one LIC_PRODUTO_QTDE row, numbered from 1; the default is a single row of
    // quantity 1.
    QList<double> quantidades = {1};
    // 0 means the item belongs to no lot, and no LOTE row is created for it.
    int lote = 0;
    // Raw SQL like preco, stored in IP_VLR_REF and IP_TIPO_PROP.
    QString referencia = "NULL";
    QString tipoProp = "NULL";
    // Bound as a parameter rather than spliced, so the description may hold any text, such as
    // "=SOMA(A1)".
    QString produto = "PRODUTO";
};

// A proposal of the supplier kTipo/kTipoFornecedor with the header flags given.
class PropostaEmEdicao : public ::testing::Test {
protected:
    // The defaults give an item-type process for a type 2, "ME" supplier; a null tipoFornecedor
    // stores NULL instead of a quoted value.
    void cria(const QList<ItemTeste>& itens, const QString& tipoLic = "ITEM", int maiorDesconto = 0,
              int tipoPessoa = 2, const QString& tipoFornecedor = "ME") {
        sql(QStringLiteral("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES "
                           "('12345678000195', 'FORNECEDOR A', %1, %2)")
                .arg(tipoPessoa)
                .arg(tipoFornecedor.isNull() ? "NULL" : "'" + tipoFornecedor + "'"));
        // The process row is stored with EXPORTADO = 'S', with TIPO_LIC and LIC_MAIOR_DESCONTO
        // taken from the arguments.
        sql(QStringLiteral(
                "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, TIPO_LIC, "
                "EXPORTADO, LIC_MAIOR_DESCONTO, LIC_S_DIFER) VALUES (2024, '15/2024', '4205407', 3, "
                "'12345678000195', '%1', 'S', %2, 1)")
                .arg(tipoLic)
                .arg(maiorDesconto));
        // Tracks the lots already inserted, so items sharing a lot create one LOTE row, each with
        // reference value 1000.
        QSet<int> lotes;
        for (const ItemTeste& i : itens) {
            if (i.lote > 0 && !lotes.contains(i.lote)) {
                lotes.insert(i.lote);
                sql(QStringLiteral("INSERT INTO LOTE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, NRO_LOTE, "
                                   "CPF_CNPJ, LOT_VLR_REF) VALUES (2024, '15/2024', '4205407', 3, %1, "
                                   "'12345678000195', 1000)")
                        .arg(i.lote));
            }
            QSqlQuery item(BancoOfertix());
            // The item's own QTDE is always 1; the quantities the tests vary live in the
            // LIC_PRODUTO_QTDE rows inserted below.
            item.prepare(
                QStringLiteral("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
                               "RED_GESTORA, CPF_CNPJ, NRO_LOTE, COTA_PRODUTO, VLR_UNT, QTDE, IP_VLR_REF, "
                               "IP_TIPO_PROP, DESC_PRODUTO) VALUES (%1, %2, 2024, '15/2024', '4205407', 3, "
                               "'12345678000195', %3, %4, %5, 1, %6, %7, :PRODUTO)")
                    .arg(i.seq)
                    .arg(1000 + i.seq)
                    .arg(i.lote)
                    .arg(i.cota)
                    .arg(i.preco, i.referencia, i.tipoProp));
            item.bindValue(":PRODUTO", i.produto);
            ASSERT_TRUE(item.exec()) << item.lastError().text().toStdString();
            // SEQ_ITEM restarts at 1 for each item.
            int linha = 0;
            for (double q : i.quantidades)
                sql(QStringLiteral("INSERT INTO LIC_PRODUTO_QTDE (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, "
                                   "COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE) VALUES (%1, %2, %3, 2024, "
                                   "'15/2024', '4205407', 3, '12345678000195', %4)")
                        .arg(++linha)
                        .arg(i.seq)
                        .arg(1000 + i.seq)
                        .arg(q));
        }
        // The model is opened only after every row exists, so it loads the complete proposal.
        ASSERT_TRUE(modelo.abre(kChave));
    }

    // Saves a typed price on the item; the refusal's message, or empty.
    QString gravaPreco(size_t item, std::optional<double> preco) {
        EdicaoItem e = modelo.edicao(item);
        modelo.digitaPreco(item, e, preco);
        // grava refuses by throwing Erro, which is turned into the returned message.
        try {
            modelo.grava(item, e);
        } catch (const Erro& erro) {
            return erro.mensagem();
        }
        return {};
    }

    BancoTemporario banco;
    ModeloProposta modelo{banco.db()};
};
